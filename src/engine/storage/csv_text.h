// CSV text as RFC 4180 writes it: fields separated by commas, each record ended by CR LF, and a
// field that holds a comma, a double quote, CR or LF enclosed in double quotes with its double
// quotes doubled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

[[nodiscard]] std::string CsvField(std::string_view text);

// One record, CR LF included.
[[nodiscard]] std::string CsvRecord(const std::vector<std::string>& fields);

}  // namespace tessaly
