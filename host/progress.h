// Progress of long work on standard error, when standard error is a terminal: a
// percentage once the work reports how far it is, the seconds elapsed until then.
// Nothing is drawn during the first half second, so short work shows nothing, and
// nothing at all when standard error is a file or a pipe.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace host {

class Progress {
public:
    // Shows "what : 42 %" (or "what : 3 s") on standard error if it is a terminal.
    explicit Progress(std::string what);
    // Draws on out whatever it is; a null out draws nothing.
    Progress(std::string what, std::FILE* out);
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    // Erases the line it drew.
    ~Progress();

    // How far the work is, from 0 to 1. Cheap and callable from any thread: the line is
    // redrawn by the ticker, four times a second.
    void update(double fraction);

private:
    void tick();
    void draw(const std::string& line);

    std::string what_;
    std::FILE* out_;
    std::atomic<double> fraction_{-1.0};  // negative until the first update
    std::chrono::steady_clock::time_point start_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::size_t drawn_ = 0;  // characters of the line on screen, written by the ticker only
    std::thread ticker_;
};

}  // namespace host
