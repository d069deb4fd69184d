#pragma once

#include "engine/net/score_database.h"

namespace engine {

/// What an answer of the score database says. The body and the tag are untrusted.
ScoreDatabase::Answer answerFrom(const HttpResponse& response);

}  // namespace engine
