#pragma once
// Reads a comma-separated table from a text resource: the first line names the columns,
// each later line becomes one row of values (an int, a float or a text). Quoted fields
// may hold commas; "</ br>" in a field stands for a line break.
#include <map>
#include <string>
#include <variant>
#include <vector>

class CSVReader {
  public:
    using Value = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Value>;

    static const char* const SPLIT_RE;
    static const char* const LINE_SPLIT_RE;
    static constexpr char TRIM_CHARS = '"';

    static std::vector<Row> Read(const std::string& file);
};
