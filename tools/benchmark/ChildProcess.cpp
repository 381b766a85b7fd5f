/*
 * Starts this same program again with other arguments and gathers its answer, and gives that copy
 * its clock and its way to report. What needs memory from the heap is prepared before the fork, so
 * that the forked copy makes plain system calls until exec replaces it. The parent then drains the
 * pipe to its end before it reaps the child; in the other order, a child with a long report could
 * fill the pipe and neither would move.
 */
#include "benchmark/ChildProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <sstream>

int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void ReportToParent(int fd, const nlohmann::json& line) {
    const std::string text = line.dump() + "\n";
    // A pipe may take part of the text or a signal may interrupt the call, so the rest is offered
    // again; another failure ends the report there.
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

namespace {

// {"exec":N}\n without the C library's formatting, which is not safe between fork and exec.
size_t FormatExecLine(char* out, int64_t ns) {
    static constexpr char kHead[] = "{\"exec\":";
    size_t length = 0;
    // The string_view stops before the array's closing zero, which would otherwise land inside the
    // JSON.
    for (const char c : std::string_view(kHead)) out[length++] = c;
    char digits[24];
    int count = 0;
    // The lowest digit comes first and the next loop turns them round: 407 is held as 7, 0, 4.
    // Testing at the end gives zero its one digit.
    do {
        digits[count++] = static_cast<char>('0' + ns % 10);
        ns /= 10;
    } while (ns > 0);
    while (count > 0) out[length++] = digits[--count];
    out[length++] = '}';
    out[length++] = '\n';
    return length;
}

} // namespace

ChildRun RunChild(const std::vector<std::string>& arguments, bool showOutput) {
    ChildRun run;
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    int fds[2];
    if (error || pipe2(fds, O_CLOEXEC) != 0) {
        run.report["error"] = "cannot start a child process";
        return run;
    }
    std::vector<std::string> args{self.string()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    args.push_back("--report-fd=" + std::to_string(fds[1]));
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not change from here to exec.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int devNull = showOutput ? -1 : open("/dev/null", O_RDWR | O_CLOEXEC);

    const pid_t pid = fork();
    if (pid == 0) {
        fcntl(fds[1], F_SETFD, 0); // the report pipe alone survives exec
        if (devNull >= 0)
            for (int fd = 0; fd <= 2; ++fd) dup2(devNull, fd);
        char line[48];
        const size_t length = FormatExecLine(line, MonotonicNs());
        if (write(fds[1], line, length) < 0) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While the parent kept this end open, its read would never see the pipe's end.
    close(fds[1]);
    if (devNull >= 0) close(devNull);
    if (pid < 0) {
        close(fds[0]);
        run.report["error"] = "cannot fork";
        return run;
    }

    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux

    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a line that is not JSON is passed over. A later line replaces
        // earlier keys of the same name.
        auto object = nlohmann::json::parse(line, nullptr, false);
        if (object.is_object()) run.report.update(object);
    }
    if (run.exitCode != 0 && !run.report.contains("error"))
        run.report["error"] = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                                  : "exited with status " + std::to_string(run.exitCode);
    return run;
}
