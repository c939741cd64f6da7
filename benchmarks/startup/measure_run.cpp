// SPDX-License-Identifier: MIT
// Runs one program to its end and prints, on one line, its wall time and its
// processor time (user and system) in milliseconds and its peak resident set in
// KiB: "wall_ms cpu_ms peak_kib". The wall time runs from just before the fork
// to the end of the wait, so it covers exec, the program's whole run and its
// exit. Standard C++ and POSIX only, so that it measures nothing of its own.
//   measure_run <program> [arguments...]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ratio>

namespace {

double milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: measure_run <program> [arguments...]\n");
        return 2;
    }
    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("measure_run: fork");
        return 2;
    }
    if (child == 0) {
        execv(argv[1], argv + 1);
        std::perror("measure_run: exec");
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("measure_run: wait");
        return 2;
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "measure_run: %s did not exit cleanly (status %d)\n", argv[1], status);
        return 1;
    }
    const double wall = std::chrono::duration<double, std::milli>(end - begin).count();
    const double cpu = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    // On Linux ru_maxrss is in KiB.
    std::printf("%.3f %.3f %ld\n", wall, cpu, usage.ru_maxrss);
    return 0;
}
