// vemora-status: see StatusTool.h.
#include "tool/StatusTool.h"

#include <iostream>

int main(int argc, char** argv)
{
    // argv[0], the program's own name, is left out of the arguments.
    std::vector<std::string> args(argv + 1, argv + argc);
    return vemora::tool::runStatusTool(args, std::cout, std::cerr);
}
