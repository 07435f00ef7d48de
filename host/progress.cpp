/*
 * Draws a progress line from a background thread while the work goes on elsewhere. update() only
 * stores the fraction in an atomic; tick() reads it at fixed times and calls draw(). The
 * destructor stops and joins the thread before it erases the line. With a null stream no thread is
 * started.
 */
#include "progress.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr auto kFirstDraw = std::chrono::milliseconds(500);
constexpr auto kRedraw = std::chrono::milliseconds(250);

// Characters on screen, not bytes: a UTF-8 continuation byte starts none.
std::size_t screenWidth(const std::string& text) {
    std::size_t width = 0;
    for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}

}  // namespace

Progress::Progress(std::string what) : Progress(std::move(what), isatty(STDERR_FILENO) ? stderr : nullptr) {}

Progress::Progress(std::string what, std::FILE* out)
    : what_(std::move(what)), out_(out), start_(std::chrono::steady_clock::now()) {
    if (out_ != nullptr) ticker_ = std::thread([this] { tick(); });
}

Progress::~Progress() {
    if (!ticker_.joinable()) return;
    {
        // Setting done_ under the mutex keeps the wake-up from falling between the ticker's check
        // and its wait.
        const std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    wake_.notify_one();
    ticker_.join();
    // The ticker has ended, so drawn_ can be read without the lock.
    if (drawn_ > 0) {
        std::fprintf(out_, "\r%s\r", std::string(drawn_, ' ').c_str());
        std::fflush(out_);
    }
}

void Progress::update(double fraction) {
    // clamp would let NaN through, and converting it to int is undefined.
    if (std::isnan(fraction)) return;
    fraction_.store(std::clamp(fraction, 0.0, 1.0), std::memory_order_relaxed);
}

void Progress::tick() {
    std::unique_lock<std::mutex> lock(mutex_);
    auto next = start_ + kFirstDraw;
    // The wait returns false on a timeout, which draws, and true once done_ is set, which ends the
    // loop.
    while (!wake_.wait_until(lock, next, [this] { return done_; })) {
        const double fraction = fraction_.load(std::memory_order_relaxed);
        const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start_);
        draw(fraction >= 0 ? what_ + " : " + std::to_string(static_cast<int>(fraction * 100)) + " %"
                           : what_ + " : " + std::to_string(elapsed.count()) + " s");
        // Stepping from the planned time, not from now, keeps the pace even.
        next += kRedraw;
    }
}

void Progress::draw(const std::string& line) {
    const std::size_t width = screenWidth(line);
    // A shorter line than the last leaves no trace of it.
    const std::string blanks(drawn_ > width ? drawn_ - width : 0, ' ');
    std::fprintf(out_, "\r%s%s", line.c_str(), blanks.c_str());
    std::fflush(out_);
    // Keeps the widest line so far, which is what the destructor must blank out.
    drawn_ = std::max(width, drawn_);
}

}  // namespace host
