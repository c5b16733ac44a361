// One clerk adding the opening bill of a loan: opens the entry for the account, writes
// OUTFILE.ready and waits until CLERKS such files stand in the folder of OUTFILE, then saves
// and writes "saved" or "refused" with the message to OUTFILE.
#include "opening/OpeningEntry.h"
#include "startup/Startup.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

int main(int argc, char** argv)
{
    using namespace vemora;
    if (argc != 5) {
        std::cerr << "usage: opening_worker APPFOLDER ACCOUNT OUTFILE CLERKS\n";
        return 2;
    }
    ScriptedPrompter prompter;
    Session s(prompter, argv[1]);
    openCompany(s, "1");
    forms::Workspace ws(s);
    const int64_t account = std::atoll(argv[2]);
    opening::OpeningEntry e(ws, {Value(false), account, 25, Date(2026, 4, 1), Date()});
    const int64_t head = e.autoAddHead();
    e.chooseHead(head);
    forms::RecordToolbar bar(ws, opening::OpeningEntry::toolbarConfig(head), e);
    e.attach(bar);
    e.showHeadBills();
    if (!bar.clickAdd())
        return 3;
    e.boxes[opening::Balance] = Decimal(100);
    e.boxWritten(opening::Balance);
    e.st.nood = 1;
    std::ofstream(std::string(argv[3]) + ".ready") << "ready\n";
    const auto folder = std::filesystem::path(argv[3]).parent_path();
    const long clerks = std::atol(argv[4]);
    for (;;) {
        long ready = 0;
        for (const auto& f : std::filesystem::directory_iterator(folder))
            ready += f.path().extension() == ".ready";
        if (ready >= clerks)
            break;
        std::this_thread::yield();
    }
    const bool saved = bar.clickAdd();
    std::ofstream out(argv[3]);
    if (saved)
        out << "saved\n";
    else
        out << "refused " << (prompter.shown.empty() ? "" : prompter.shown.back().text) << "\n";
    return 0;
}
