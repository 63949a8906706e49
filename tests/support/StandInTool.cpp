// A stand-in for the checksum tool, for the tests of what the editor does when its tool misbehaves. One program
// on Linux and Windows, so that the same faults are tried on both: the tests copy it under a name of their own and
// write beside the copy a file of the same name ending in ".steps" with what it is to do, one step a line:
//
//   count FILE            add one to the number in FILE (the run counter); "on N:" steps read it
//   on N: STEP            STEP only on the N-th counted run
//   say TEXT              TEXT on standard error
//   sleep MS              wait MS milliseconds
//   tool PATH             run the real tool at PATH with this program's arguments; stop with its code if not 0
//   truncate FILE SIZE    cut or grow FILE to SIZE bytes
//   append FILE TEXT      add TEXT to the end of FILE
//   put FILE OFFSET TEXT  write TEXT into FILE at OFFSET; FILE "<save>" is the save named in Checksum.txt
//   exit N                end with exit code N
//   crash                 end as a crashed program ends
//   kill-parent           end the program that started this one, as a user's kill would
//   enter MARK            make the folder MARK; fail when it is there already (another run is inside)
//   leave MARK            remove the folder MARK
//
// Relative files are in the working folder, where the editor runs its tool. With no steps left it exits 0.

#include "ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <tlhelp32.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

namespace {

using velmora::test::Argument;
namespace fs = std::filesystem;

// The exit code of a program ended by kill-parent on Windows, where a terminated program ends with a code it is
// given: 128 + 9, as a shell reports a SIGKILL.
constexpr unsigned killedExitCode = 137;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "stand-in tool: %s\n", why.c_str());
    std::exit(99);
}

std::string firstLineOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

fs::path fileNamed(const std::string& name) {
    return name == "<save>" ? fs::u8path(firstLineOf("Checksum.txt")) : fs::u8path(name);
}

int countRun(const fs::path& counter) {
    int runs = 0;
    std::ifstream(counter) >> runs;
    std::ofstream(counter, std::ios::trunc) << ++runs;
    return runs;
}

void writeAt(const fs::path& file, std::streamoff offset, const std::string& text) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out.seekp(offset) || !out.write(text.data(), static_cast<std::streamsize>(text.size())))
        fail("cannot write into " + file.string());
}

[[noreturn]] void crash() {
#ifdef _WIN32
    TerminateProcess(GetCurrentProcess(), 0xC0000005); // what Windows reports for an access violation
#else
    // SIGABRT rather than SIGSEGV: the sanitizers take SIGSEGV for themselves and exit normally.
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
#endif
    std::abort();
}

void killParent() {
#ifdef _WIN32
    const DWORD self = GetCurrentProcessId();
    DWORD parent = 0;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        if (entry.th32ProcessID == self)
            parent = entry.th32ParentProcessID;
    CloseHandle(snapshot);
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, parent);
    if (!process || !TerminateProcess(process, killedExitCode))
        fail("cannot end the parent process");
    CloseHandle(process);
#else
    if (::kill(::getppid(), SIGKILL) != 0)
        fail("cannot end the parent process");
#endif
}

void run(const std::string& step, const std::string& rest, const std::vector<Argument>& arguments) {
    std::istringstream words(rest);
    if (step == "say") {
        std::fprintf(stderr, "%s\n", rest.c_str());
    } else if (step == "sleep") {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(rest)));
    } else if (step == "tool") {
        const auto result = velmora::test::runChild(fs::u8path(rest), arguments, fs::current_path());
        std::fputs(result.standardError.c_str(), stderr);
        if (result.exitCode != 0)
            std::exit(result.exitCode < 0 ? 98 : result.exitCode);
    } else if (step == "truncate") {
        std::string file;
        std::uintmax_t size = 0;
        words >> file >> size;
        fs::resize_file(fileNamed(file), size);
    } else if (step == "append") {
        std::string file, text;
        words >> file;
        std::getline(words >> std::ws, text);
        std::ofstream(fileNamed(file), std::ios::binary | std::ios::app) << text;
    } else if (step == "put") {
        std::string file, text;
        std::streamoff offset = 0;
        words >> file >> offset;
        std::getline(words >> std::ws, text);
        writeAt(fileNamed(file), offset, text);
    } else if (step == "exit") {
        std::exit(std::stoi(rest));
    } else if (step == "crash") {
        crash();
    } else if (step == "kill-parent") {
        killParent();
    } else if (step == "enter") {
        // Making a folder is one step of the file system: of two runs at once, one finds the other's.
        if (!fs::create_directory(fs::u8path(rest)))
            fail("another run is inside: " + rest + " is there");
    } else if (step == "leave") {
        fs::remove(fs::u8path(rest));
    } else {
        fail("unknown step: " + step);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Argument> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(fs::path(argv[i]).native());

    std::ifstream steps(fs::path(velmora::test::runningProgram()).replace_extension(".steps"));
    if (!steps)
        fail("no steps beside the program");
    int runs = 0;
    for (std::string line; std::getline(steps, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("on ", 0) == 0) {
            const auto colon = line.find(':');
            if (colon == std::string::npos)
                fail("no step after: " + line);
            if (std::stoi(line.substr(3, colon - 3)) != runs)
                continue;
            line = line.substr(line.find_first_not_of(' ', colon + 1));
        }
        const auto blank = line.find(' ');
        const std::string step = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (step == "count")
            runs = countRun(fs::u8path(rest));
        else if (!step.empty())
            run(step, rest, arguments);
    }
    return 0;
}
