#include <iostream>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "app/audit/Audit.h"

int main(int argc, char** argv) {
    using namespace stylora::app;
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.ok) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << "\n";
        return parsed.exitCode;
    }
    if (parsed.options.prefsDump) return DumpPrefs(parsed.options);
    if (parsed.options.audit) return audit::RunAudit({parsed.options.auditOnly, parsed.options.auditShots});
    return Run(parsed.options);
}
