#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace server {

class ScoreStore;

/// Teaches `http` the protocol of the score database, and to serve the files of `servedFolder`.
void addRoutes(httplib::Server& http, ScoreStore& scores, const std::string& servedFolder);

}  // namespace server
