// Takes ids from one counter in a loop and writes them, one a line, to a file. With a
// barrier folder it first writes OUTFILE.ready and waits for the file "go" there, so that
// all workers start taking ids at the same moment.
#include "session/Session.h"
#include "settings/Counters.h"
#include "startup/Startup.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        std::cerr << "usage: newid_worker APPFOLDER COUNTER COUNT OUTFILE [BARRIER]\n";
        return 2;
    }
    vemora::ScriptedPrompter prompter;
    vemora::Session s(prompter, argv[1]);
    vemora::openCompany(s, "1");
    s.control();  // connected before the start
    if (argc == 6) {
        std::ofstream(std::string(argv[4]) + ".ready") << "ready\n";
        while (!std::filesystem::exists(std::filesystem::path(argv[5]) / "go"))
            std::this_thread::yield();
    }
    std::ofstream out(argv[4]);
    for (int i = 0, n = std::atoi(argv[3]); i < n; ++i)
        out << vemora::NewID(s, argv[2]) << '\n';
    return 0;
}
