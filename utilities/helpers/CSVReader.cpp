#include "utilities/helpers/CSVReader.h"

#include <algorithm>

#include "platform/text/Log.h"

namespace Scorvale::Utilities {

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    // Windows line ends must not leave a "\r" field behind.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    std::vector<std::string> fields;
    if (line.empty()) return fields;
    std::size_t i = 0;
    while (true) {
        std::string field;
        if (i < line.size() && line[i] == '"') {
            // A closing quote is one not followed by a second; a field with no closing quote, or
            // with nothing inside, is read as unquoted text.
            std::size_t j = i + 1;
            bool closed = false;
            while (j < line.size()) {
                if (line[j] == '"') {
                    if (j + 1 < line.size() && line[j + 1] == '"') {
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                ++j;
            }
            if (closed && j > i + 1) {
                field.assign(line.substr(i + 1, j - i - 1));
                i = j + 1;
                // Text after the closing quote up to the comma starts a field of its own.
                if (i < line.size() && line[i] != ',') {
                    fields.push_back(std::move(field));
                    continue;
                }
            } else {
                const std::size_t end = std::min(line.find(',', i), line.size());
                field.assign(line.substr(i, end - i));
                i = end;
            }
        } else {
            const std::size_t end = std::min(line.find(',', i), line.size());
            field.assign(line.substr(i, end - i));
            i = end;
        }
        fields.push_back(std::move(field));
        if (i >= line.size()) break;
        ++i;  // the comma; one at the very end is followed by an empty last field
    }
    return fields;
}

std::vector<std::vector<std::string>> CSVReader::SplitCsvGrid(std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(SplitCsvLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    std::size_t width = 0;
    for (const auto& fields : lines) width = std::max(width, fields.size());
    std::vector<std::vector<std::string>> grid(width + 1, std::vector<std::string>(lines.size() + 1));
    for (std::size_t y = 0; y < lines.size(); ++y)
        for (std::size_t x = 0; x < lines[y].size(); ++x) {
            std::string cell;
            const std::string& raw = lines[y][x];
            for (std::size_t k = 0; k < raw.size(); ++k) {
                cell += raw[k];
                if (raw[k] == '"' && k + 1 < raw.size() && raw[k + 1] == '"') ++k;
            }
            grid[x][y] = std::move(cell);
        }
    return grid;
}

void CSVReader::DebugOutputGrid(const std::vector<std::vector<std::string>>& grid) {
    std::string text;
    const std::size_t rows = grid.empty() ? 0 : grid.front().size();
    for (std::size_t y = 0; y < rows; ++y) {
        for (const auto& column : grid) text += column[y] + "|";
        text += "\n";
    }
    Engine::Log::Info(text);
}

}  // namespace Scorvale::Utilities
