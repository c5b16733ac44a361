// A report output for tests: it records what it was asked to do ("preview NAME", "print NAME",
// "prompt NAME", "dialog NAME", "open FILE") and shows nothing; `printed` is what a print
// answers (false: the clerk cancelled).
#pragma once

#include "report/ReportJob.h"

#include <string>
#include <vector>

namespace vemora::testkit {

struct RecordingReportUi : report::ReportUi {
    std::vector<std::string> calls;
    bool printed = true;
    void preview(const report::ReportJob& job) override
    {
        calls.push_back("preview " + job.layout.name);
    }
    bool print(const report::ReportJob& job, bool prompt) override
    {
        calls.push_back((prompt ? "prompt " : "print ") + job.layout.name);
        return printed;
    }
    void outputDialog(Session&, const report::ReportJob& job,
                      const report::OutputDialogStart&) override
    {
        calls.push_back("dialog " + job.layout.name);
    }
    void open(const std::filesystem::path& file) override
    {
        calls.push_back("open " + file.string());
    }
};

}  // namespace vemora::testkit
