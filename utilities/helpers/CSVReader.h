#pragma once
// Splits comma-separated values: one line into fields, or a whole text into a grid.
#include <string>
#include <string_view>
#include <vector>

namespace Scorvale::Utilities {

class CSVReader {
public:
    CSVReader() = delete;
    // The fields of one line, left to right. A quoted field ("a, ""b""") gives what lies between
    // its quotes (doubled quotes kept as they are); an unquoted one runs to the next comma. One
    // line end ("\n", "\r\n" or a lone "\r") closes the line without adding a field, and a comma
    // at the end gives a last, empty field.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    // grid[x][y]: field x of line y (lines split at "\n"), doubled quotes turned into one. It has
    // one column more than the widest line and one row more than there are lines; the extra
    // cells, and those past a shorter line's end, are empty.
    static std::vector<std::vector<std::string>> SplitCsvGrid(std::string_view text);
    // Writes the grid as one log line: rows separated by "\n", every cell followed by "|".
    static void DebugOutputGrid(const std::vector<std::vector<std::string>>& grid);
};

}  // namespace Scorvale::Utilities
