#include "backup/SetList.h"

#include <fmt/format.h>

namespace vemora::backup {

namespace {

// A value stays on its line.
std::string oneLine(std::string s)
{
    for (char& c : s)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return s;
}

}  // namespace

std::string setListText(const SetInfo& info)
{
    std::string out = "vemora backup set\t1\n";
    out += fmt::format("made\t{} {:02}:{:02}:{:02}\n", info.made.date.toIso(), info.made.hour,
                       info.made.minute, info.made.second);
    out += "engine\t" + info.engine + "\n";
    out += "data\t" + oneLine(info.dataFolder) + "\n";
    out += fmt::format("company\t{}\n", info.companyCode);
    out += "name\t" + oneLine(info.companyName) + "\n";
    out += "branch\t" + oneLine(info.branch) + "\n";
    for (const auto& p : info.parts)
        out += fmt::format("part\t{}\t{}\t{}\n", p.part, p.size, p.digest);
    return out;
}

}  // namespace vemora::backup
