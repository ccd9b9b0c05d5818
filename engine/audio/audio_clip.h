#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

/// A mono sound, with samples in [-1, 1]. It never changes once made.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate)
        : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {}

    const std::string& Name() const { return name_; }
    std::span<const float> Samples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }
    /// Seconds at pitch 1.
    float Length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};
