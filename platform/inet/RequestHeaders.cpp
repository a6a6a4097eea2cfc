/*
 * Reads the caller's header text into lines that are views into that text, and builds libcurl's
 * header list from them with the loaded library's functions; the views are valid only while the
 * caller's text lives.
 */
#include "platform/inet/RequestHeaders.h"

#include "platform/inet/AsciiNames.h"

#include <string>
#include <vector>

namespace cinevora {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

void Append(const CurlFunctions& curl, HeaderList& list, const std::string& line) {
  curl_slist* grown = curl.slist_append(list.get(), line.c_str());
  if (grown != nullptr) {
    // slist_append returns the head of the extended list, which still holds the old nodes, so the
    // old pointer is released rather than freed; on failure the list is kept as it was and only
    // this line is lost.
    list.release();
    list.reset(grown);
  }
}

}  // namespace

std::vector<RequestHeaderLine> ParseRequestHeaders(std::string_view headers) {
  std::vector<RequestHeaderLine> lines;
  std::size_t pos = 0;
  // The `<=` runs the loop once more after a trailing separator: "A: 1\r\nB: 2" yields "A: 1",
  // then an empty line between CR and LF that is skipped, then "B: 2".
  while (pos <= headers.size()) {
    std::size_t end = headers.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = headers.size();
    const std::string_view line = headers.substr(pos, end - pos);
    pos = end + 1;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view name = line.substr(0, colon);
    while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
    if (name.empty()) continue;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    lines.push_back({name, line, value.empty()});
  }
  return lines;
}

const RequestHeaderLine* FindRequestHeader(const std::vector<RequestHeaderLine>& lines,
                                           std::string_view name) {
  for (const RequestHeaderLine& line : lines) {
    if (SameAsciiName(line.name, name)) return &line;
  }
  return nullptr;
}

HeaderList MakeHeaderList(const CurlFunctions& curl, std::string_view headers, bool sendsData) {
  HeaderList list(nullptr, curl.slist_free_all);
  const std::vector<RequestHeaderLine> lines = ParseRequestHeaders(headers);
  for (const RequestHeaderLine& line : lines) {
    // libcurl reads "Name:" as "drop this header" and "Name;" as "send it with no value".
    Append(curl, list, line.blankValue ? std::string(line.name) + ";" : std::string(line.line));
  }
  // Appended as "Accept:" and "Expect:", which tell libcurl to drop its own header of that name.
  for (std::string_view own : {std::string_view("Accept"), std::string_view("Expect")}) {
    if (!FindRequestHeader(lines, own)) Append(curl, list, std::string(own) + ":");
  }
  if (sendsData && !FindRequestHeader(lines, "Content-Type")) Append(curl, list, "Content-Type:");
  return list;
}

}  // namespace cinevora
