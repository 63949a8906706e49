/*
 * Runs a helper program to its end without Qt and returns its exit code and standard error, using
 * posix_spawn on POSIX and CreateProcessW on Windows. runningProgram locates the test executable,
 * checksumToolProgram derives the tool's path from it, and runChecksumTool hands that path to
 * runChild. runChild sends the child's standard error to a temporary file, waits for the child,
 * then reads the file and deletes it. On Windows, quoted joins the arguments into one command line
 * that the child's C runtime splits back apart.
 */
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace velmora::test {

// A program run to its end without Qt, so that the same tests run on Linux and, through Wine, on Windows.
struct ChildResult {
    int exitCode = -1; // -1 when it could not start or did not exit by itself
    std::string standardError;
};

using Argument = std::filesystem::path::string_type;

// The running program's own file.
inline std::filesystem::path runningProgram() {
#ifdef _WIN32
    std::wstring name(32768, L'\0');
    // GetModuleFileNameW returns the number of characters written, so the resize trims the buffer
    // to the path; on failure that count is 0 and the path comes back empty.
    name.resize(GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size())));
    return name;
#else
    return std::filesystem::read_symlink("/proc/self/exe");
#endif
}

// The folder of the running test program: the build puts the checksum tool in its CRC sub-folder.
inline std::filesystem::path testProgramFolder() {
    return runningProgram().parent_path();
}

inline std::filesystem::path checksumToolProgram() {
#ifdef _WIN32
    return testProgramFolder() / "CRC" / "Checksum.exe";
#else
    return testProgramFolder() / "CRC" / "Checksum";
#endif
}

#ifdef _WIN32
// One argument of a command line as the C runtime splits it again.
inline std::wstring quoted(const std::wstring& argument) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}
#endif

// Runs `program` with `arguments` in `workFolder` (the test's own when empty), its standard error into a file.
inline ChildResult runChild(const std::filesystem::path& program, const std::vector<Argument>& arguments,
                            const std::filesystem::path& workFolder = {}) {
    const auto errorFile = std::filesystem::temp_directory_path() /
                           ("velmora-child-stderr-" + std::to_string(reinterpret_cast<std::uintptr_t>(&arguments)));
    ChildResult result;
#ifdef _WIN32
    std::wstring commandLine = quoted(program.wstring());
    for (const auto& argument : arguments)
        commandLine += L" " + quoted(argument);
    // The handle must be inheritable, and CreateProcessW is called with bInheritHandles TRUE, so
    // the child can write to it as its standard error.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE error = CreateFileW(errorFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = error;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       workFolder.empty() ? nullptr : workFolder.c_str(), &startup, &process)) {
        // Waits for at most 30 seconds; a child still running after that is terminated and
        // exitCode stays -1.
        WaitForSingleObject(process.hProcess, 30000);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code) && code != STILL_ACTIVE)
            result.exitCode = static_cast<int>(code);
        else
            TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(error);
#else
    std::vector<std::string> texts{program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 in the child opens onto the error file, truncating any earlier contents.
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!workFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workFolder.c_str());
    pid_t child = -1;
    // posix_spawn does not search PATH, so `program` must be a path to the file.
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // Unlike the Windows branch, this waits with no time limit; a child ended by a signal
        // leaves exitCode at -1.
        if (::waitpid(child, &status, 0) == child && WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
#endif
    // If the child never started and the file was not created, standardError stays empty.
    std::ifstream in(errorFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    result.standardError = text.str();
    // The stream is closed before the removal because Windows will not delete a file that is still
    // open.
    in.close();
    std::error_code ignored;
    std::filesystem::remove(errorFile, ignored);
    return result;
}

inline ChildResult runChecksumTool(const std::vector<Argument>& arguments,
                                   const std::filesystem::path& workFolder = {}) {
    return runChild(checksumToolProgram(), arguments, workFolder);
}

} // namespace velmora::test
