#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "HostExport.h"
#include "KEL/ParamColor.h"

namespace ZAF {

// One readable line of a colour table: a key with either a colour or the key it maps to.
struct HOST_API ColorTableEntry {
    std::string key;
    bool isMap = false;
    KEL::ParamColor<unsigned char> color;
    std::string mapKey;
    int line = 0;
};

struct HOST_API ColorTableParseResult {
    std::vector<ColorTableEntry> entries;
    // One text per line that could not be read, naming the table, the line and the fault.
    std::vector<std::string> errors;
};

// Reads the text of a colour table. Each non-empty line reads
//   key <tabs or blanks> = <blanks> value [;] [blanks]
// where the value is $RGB(r, g, b) with components 0 to 255, or $MAP(other.key).
// Lines may end in CR LF, LF or CR; runs of tabs and blanks around the parts are free.
// A line that cannot be read is reported in errors and skipped; the other lines still count.
class HOST_API ColorTableParser {
public:
    static ColorTableParseResult Parse(std::string_view text, std::string_view tableName);
};

}  // namespace ZAF
