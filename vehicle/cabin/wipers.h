#pragma once

#include "vehicle/cabin/hinged_part.h"

class AudioClip;
class AudioSource;
class Tween;

/// The switch for all of a car's wipers, on the car's own object. The P key flips it.
class Zolt_WiperController final : public Zolt_Component {
public:
    bool IsRunning = false;

    static void Describe(TypeBuilder<Zolt_WiperController>& type);

private:
    void OnFrame() override;
};

/// One arm. The audio source on its object, if there is one, plays until the arm is back at rest.
class Zolt_Wiper final : public Zolt_HingedPart {
public:
    float angleLimit = 70;

    static void Describe(TypeBuilder<Zolt_Wiper>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    Tween& StrokeTo(float angle);

    Ref<AudioSource> audioSource_;
    Ref<Zolt_WiperController> wiperController_;
    Ref<Tween> tween_;
    bool lastWiperRunning_ = false;
};

/// The wiper stalk.
class Zolt_WiperHandle final : public Zolt_HingedPart {
public:
    float angle = -15;
    std::shared_ptr<AudioClip> clip;

    static void Describe(TypeBuilder<Zolt_WiperHandle>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Zolt_WiperController> wiperController_;
    bool lastWiperState_ = false;
};
