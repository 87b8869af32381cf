/*
 * Parses the command line and hands the options to one job, whose return value becomes the exit
 * status. The jobs are tested in order, so a prefs dump wins over a collector, and Run is what
 * remains when no other job is asked for.
 */
#include <cstdlib>
#include <iostream>

#include "app/AnalyticsValidate.h"
#include "app/Collector.h"
#include "app/CommandLine.h"
#include "app/Report.h"
#include "app/Runner.h"
#include "app/audit/Audit.h"

int main(int argc, char** argv) {
    using namespace stylora::app;
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.ok) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << "\n";
        return parsed.exitCode;
    }
    const RunOptions& o = parsed.options;
    if (o.prefsDump) return DumpPrefs(o);
    if (o.collector) {
        // A copy, because the parsed options are const here and the secret has to be filled in.
        CollectorOptions collector = *o.collector;
        // The secret comes from the environment, never the command line that others can list.
        if (const char* secret = std::getenv("STYLORA_COLLECTOR_SECRET")) collector.secret = secret;
        return RunCollector(collector);
    }
    if (o.report) return RunReport(*o.report);
    if (o.analyticsValidate) return ValidateQueuedEvents(o);
    if (o.audit) return audit::RunAudit(*o.audit);
    return Run(parsed.options);
}
