#include "tests/support/BmpWriter.h"

namespace tamri::test {

std::vector<std::uint8_t> placeholderBmp() { return {'B', 'M'}; }

} // namespace tamri::test
