// Takes ids from one counter in a loop and writes them, one a line, to a file.
#include "session/Session.h"
#include "settings/Counters.h"
#include "startup/Startup.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: newid_worker APPFOLDER COUNTER COUNT OUTFILE\n";
        return 2;
    }
    vemora::ScriptedPrompter prompter;
    vemora::Session s(prompter, argv[1]);
    vemora::openCompany(s, "1");
    std::ofstream out(argv[4]);
    for (int i = 0, n = std::atoi(argv[3]); i < n; ++i)
        out << vemora::NewID(s, argv[2]) << '\n';
    return 0;
}
