// Benchmark driver: brings the run time and the application object up as
// start-up does, then runs one command line through a real Shell with the
// main window's own wait, so that tools/benchmark.sh can measure what a
// running line costs the program.
//
//   bench_runner run LINE                 runs LINE; prints the output size
//                                         and the run's wall time
//   bench_runner update-line FOLDER TEXT  prints the program's update line
//                                         for FOLDER with the comment TEXT
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "framework/Runtime.h"
#include "framework/Shell.h"
#include "framework/Text.h"
#include "windows/repository/GitCommandLines.h"
#include "windows/repository/GitCommandRunner.h"

namespace {

int Run(const std::string& commandLine)
{
    Shell shell;
    const auto start = std::chrono::steady_clock::now();
    const GitRunResult result = RunCommandLine(shell, commandLine);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::cout << "output_bytes " << result.output.size() << '\n'
              << "exit_code " << result.exitCode << '\n'
              << "elapsed_seconds " << elapsed.count() << '\n';
    return 0;
}

int PrintUpdateLine(const std::string& folder, const std::string& comment)
{
    const std::string driveLetter = text::Left(folder, 2);
    std::cout << UpdateCommandLine(CommandInterpreter::Platform(), driveLetter, folder, comment);
    return 0;
}

int Usage()
{
    std::cerr << "usage: bench_runner run LINE | bench_runner update-line FOLDER COMMENT\n";
    return 2;
}

int Dispatch(const std::vector<std::string>& arguments)
{
    const std::string command = arguments.size() > 1 ? arguments[1] : "";
    if (command == "run" && arguments.size() == 3) return Run(arguments[2]);
    if (command == "update-line" && arguments.size() == 4) {
        return PrintUpdateLine(arguments[2], arguments[3]);
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv)
{
    // Taken before the run time, which may take its own options out of argv.
    const std::vector<std::string> arguments(argv, argv + argc);
    RuntimeInit(argc, argv);
    RuntimeSetExceptionCallback(CallFunctionWithExceptionHandling);
    NewAppInstance();
    const int status = Dispatch(arguments);
    RuntimeShutdown();
    return status;
}
