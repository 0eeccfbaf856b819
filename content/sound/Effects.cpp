#include "content/sound/Effects.h"

#include <algorithm>

namespace synth {

namespace {

Envelope Pluck(float decay, float release = 0.03f) {
    return {0.002f, decay, 0.0f, release};
}
Envelope Held(float attack, float sustain, float release) {
    return {attack, 0.05f, sustain, release};
}

// 0: a light monster lunges: a quick rising chirp over a soft whoosh.
Buffer LightAttack() {
    Buffer b = Silence(0.22f);
    AddTone(b, 0, {Wave::Triangle, 320, 760, 0.12f, 0.6f, Pluck(0.08f)});
    AddNoise(b, 0, {0.14f, 0.25f, Held(0.03f, 0.6f, 0.04f), 1800, 4200, 600, 11});
    return b;
}

// 1: a light monster dies: a wet pop dropping in pitch, then a tiny sparkle.
Buffer LightDeath() {
    Buffer b = Silence(0.32f);
    AddTone(b, 0, {Wave::Sine, 950, 180, 0.15f, 0.8f, Pluck(0.09f)});
    AddNoise(b, 0, {0.04f, 0.3f, Pluck(0.02f), 5000, 0, 300, 3});
    AddTone(b, Samples(0.12f), {Wave::Sine, 1760, 2100, 0.08f, 0.18f, Pluck(0.05f)});
    return b;
}

// 2: the dash strikes a light monster: a soft, round thud with a click.
Buffer LightHit() {
    Buffer b = Silence(0.2f);
    AddTone(b, 0, {Wave::Sine, 210, 95, 0.12f, 0.9f, Pluck(0.07f)});
    AddNoise(b, 0, {0.02f, 0.35f, Pluck(0.012f), 3500, 0, 500, 5});
    return b;
}

// 3: a heavy monster attacks: a low growl with a wobble.
Buffer HeavyAttack() {
    Buffer b = Silence(0.5f);
    Tone growl{Wave::Saw, 105, 150, 0.28f, 0.55f, Held(0.03f, 0.7f, 0.06f)};
    growl.vibratoHz = 18;
    growl.vibratoDepth = 0.06f;
    growl.lowpassHz = 900;
    AddTone(b, 0, growl);
    AddNoise(b, 0, {0.25f, 0.12f, Held(0.05f, 0.5f, 0.05f), 700, 0, 120, 13});
    return b;
}

// 4: a heavy monster dies: a low splat with a sinking body.
Buffer HeavyDeath() {
    Buffer b = Silence(0.5f);
    AddNoise(b, 0, {0.32f, 0.55f, Pluck(0.12f, 0.06f), 2400, 180, 40, 17});
    AddTone(b, 0, {Wave::Sine, 130, 48, 0.35f, 0.7f, Pluck(0.18f)});
    return b;
}

// 5: the dash strikes a heavy monster: a deep, dull thump.
Buffer HeavyHit() {
    Buffer b = Silence(0.3f);
    AddTone(b, 0, {Wave::Sine, 125, 52, 0.2f, 1.0f, Pluck(0.11f)});
    AddNoise(b, 0, {0.05f, 0.3f, Pluck(0.03f), 1200, 0, 80, 19});
    return b;
}

// 6: another monster attacks: a bright metallic swish.
Buffer BladeAttack() {
    Buffer b = Silence(0.28f);
    AddNoise(b, 0, {0.16f, 0.5f, Held(0.04f, 0.5f, 0.04f), 9000, 0, 2500, 23});
    AddTone(b, Samples(0.02f), {Wave::Pulse25, 620, 980, 0.09f, 0.16f, Pluck(0.06f)});
    return b;
}

// 7: another monster dies: a crunchy burst falling away.
Buffer CrunchDeath() {
    Buffer b = Silence(0.45f);
    for (int i = 0; i < 3; ++i)
        AddNoise(b, Samples(0.05f * i),
                 {0.04f, 0.4f - 0.08f * i, Pluck(0.025f), 6000 - 1500.0f * i, 0, 400,
                  static_cast<uint32_t>(29 + i)});
    AddTone(b, 0, {Wave::Square, 520, 110, 0.3f, 0.22f, Pluck(0.16f), 0, 0, 2500});
    return b;
}

// 8: the dash strikes an armed monster or a boss: a clang of inharmonic partials.
Buffer Clang() {
    Buffer b = Silence(0.5f);
    const float partials[][2] = {{523, 0.5f}, {1371, 0.3f}, {2233, 0.18f}, {3170, 0.1f}};
    for (auto& p : partials) AddTone(b, 0, {Wave::Sine, p[0], 0, 0.3f, p[1], Pluck(0.16f)});
    AddNoise(b, 0, {0.015f, 0.5f, Pluck(0.01f), 9000, 0, 1500, 31});
    return b;
}

// 9: the dash strikes the last boss: a big boom with a crackling tail.
Buffer Boom() {
    Buffer b = Silence(0.9f);
    AddTone(b, 0, {Wave::Sine, 88, 34, 0.6f, 1.0f, Pluck(0.28f)});
    AddNoise(b, 0, {0.5f, 0.6f, Pluck(0.2f, 0.1f), 3000, 200, 30, 37});
    AddTone(b, 0, {Wave::Sine, 1046, 0, 0.25f, 0.12f, Pluck(0.1f)});
    return b;
}

// 10: an interface tap.
Buffer Tap() {
    Buffer b = Silence(0.15f);
    AddTone(b, 0, {Wave::Sine, 1250, 1100, 0.03f, 0.7f, Pluck(0.02f)});
    return b;
}

// 11: a seed picked up: two bright notes.
Buffer Coin() {
    Buffer b = Silence(0.35f);
    AddTone(b, 0, {Wave::Square, NoteHz(83), 0, 0.07f, 0.3f, Pluck(0.06f), 0, 0, 6000});
    AddTone(b, Samples(0.07f), {Wave::Square, NoteHz(88), 0, 0.2f, 0.3f, Pluck(0.12f), 0, 0, 6000});
    return b;
}

// 12: a confirmation chime: a major arpeggio of soft bells.
Buffer Chime() {
    Buffer b = Silence(0.7f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        AddTone(b, Samples(0.06f * i),
                {Wave::Sine, NoteHz(notes[i]), 0, 0.3f, 0.35f, Pluck(0.22f)});
    return b;
}

// 13: a rolling monster bumps into the player: a gritty, falling "oof".
Buffer Bump() {
    Buffer b = Silence(0.3f);
    AddTone(b, 0, {Wave::Square, 240, 105, 0.18f, 0.35f, Pluck(0.1f), 0, 0, 1500});
    AddTone(b, 0, {Wave::Sine, 160, 70, 0.18f, 0.7f, Pluck(0.1f)});
    AddNoise(b, 0, {0.06f, 0.3f, Pluck(0.03f), 2500, 0, 200, 41});
    return b;
}

}  // namespace

Buffer MakeEffect(int index) {
    using Maker = Buffer (*)();
    static const Maker makers[kEffectCount] = {
        LightAttack, LightDeath, LightHit, HeavyAttack, HeavyDeath, HeavyHit, BladeAttack,
        CrunchDeath, Clang,      Boom,     Tap,         Coin,       Chime,    Bump};
    Buffer b = makers[index]();
    Normalize(b, 0.22f, 0.9f);
    // The last 10 ms fade out, so that a tail cut by the clip's end never clicks.
    const size_t fade = std::min(b.size(), static_cast<size_t>(Samples(0.01f)));
    for (size_t i = 0; i < fade; ++i)
        b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return b;
}

}  // namespace synth
