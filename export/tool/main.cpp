// vemora-export: see ExportTool.h.
#include "tool/ExportTool.h"

#include <iostream>

int main(int argc, char** argv)
{
    // Skips the program name, so the parser sees only the real arguments.
    std::vector<std::string> args(argv + 1, argv + argc);
    return vemora::migration::runExportTool(args, std::cin, std::cout, std::cerr);
}
