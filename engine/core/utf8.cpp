/*
 * Decodes UTF-8 in one pass, taking the length of each sequence from the leading one bits of its
 * first byte.
 */
#include "engine/core/utf8.h"

#include <algorithm>
#include <bit>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kUnreadable = 0xfffd;
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        // E2 82 AC has three leading ones: 2 remains of the first byte, and six bits from each of
        // the others make 0x20AC.
        char32_t code = lead & (0x7f >> length);
        int missing = std::max(0, length - 1);
        // A byte that does not continue the sequence is left in place and starts the next
        // character.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3f);
        // A length of 1 is a continuation byte without a first byte.
        codes += length == 1 || length > 4 || missing > 0 ? kUnreadable : code;
    }
    return codes;
}

}  // namespace engine
