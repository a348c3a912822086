#include "json_stream.h"

#include <ostream>
#include <string>

namespace {
std::string Dumped(const nlohmann::json& value) {
  return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The array's one item while the frame is printed: where it lands, the
// items go.
constexpr const char* kMark = "\x01streamed array\x01";
}  // namespace

void DumpWithStreamedArray(nlohmann::json frame, const nlohmann::json::json_pointer& arrayAt, std::size_t count,
                           const std::function<nlohmann::json(std::size_t)>& itemAt, std::ostream& out) {
  if (count == 0) {
    frame[arrayAt] = nlohmann::json::array();
    out << Dumped(frame) << '\n';
    return;
  }
  frame[arrayAt] = nlohmann::json::array({kMark});
  const std::string text = Dumped(frame);
  const std::string mark = Dumped(nlohmann::json(kMark));
  const std::size_t at = text.find(mark);
  const std::size_t lineStart = text.rfind('\n', at) + 1;
  const std::string indent(at - lineStart, ' ');
  out.write(text.data(), static_cast<std::streamsize>(lineStart));
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out << ",\n";
    // Strings hold no raw line break (JSON escapes it): each line of the
    // item moves in by the array's depth.
    const std::string item = Dumped(itemAt(i));
    out << indent;
    std::size_t from = 0;
    for (std::size_t end; (end = item.find('\n', from)) != std::string::npos; from = end + 1) {
      out.write(item.data() + from, static_cast<std::streamsize>(end + 1 - from));
      out << indent;
    }
    out.write(item.data() + from, static_cast<std::streamsize>(item.size() - from));
  }
  out << text.substr(at + mark.size()) << '\n';
}
