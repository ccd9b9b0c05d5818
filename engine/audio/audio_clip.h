#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

/// A mono sound, with samples in [-1, 1]. It never changes once made.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate)
        : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {}
    /// A clip whose samples are still being made, perhaps on another thread. They, and the length, wait for them.
    AudioClip(std::string name, std::future<std::vector<float>> samples, int sampleRate)
        : name_(std::move(name)), pending_(std::move(samples)), sampleRate_(sampleRate) {}

    const std::string& Name() const { return name_; }
    std::span<const float> Samples() const {
        std::call_once(made_, [this] {
            if (pending_.valid()) samples_ = pending_.get();
        });
        return samples_;
    }
    int SampleRate() const { return sampleRate_; }
    /// Seconds at pitch 1.
    float Length() const { return static_cast<float>(Samples().size()) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    mutable std::vector<float> samples_;
    mutable std::future<std::vector<float>> pending_;
    mutable std::once_flag made_;
    int sampleRate_;
};
