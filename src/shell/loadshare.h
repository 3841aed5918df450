#pragma once
// The lever-rule load shares of a force over four or two supports, the
// largest of four loads, and the load factors of a single carriage.
// Every argument is only read. Results are Single (float); each formula is
// evaluated in double and rounded once to Single.
#include <cstdint>

// Six-argument shares: F force, u and v lever arms, U and V support distances;
// flag 1 negates the result. 0 unless U > 0 and V > 0 (tested before absolute values).
float gfsngShare1(float F, float u, float v, float U, float V, int16_t flag);
float gfsngShare2(float F, float u, float v, float U, float V, int16_t flag);
float gfsngShare3(float F, float u, float v, float U, float V, int16_t flag);
float gfsngShare4(float F, float u, float v, float U, float V, int16_t flag);
float gfsngShare5(float F, float u, float v, float U, float V, int16_t flag);
float gfsngShare6(float F, float u, float v, float U, float V, int16_t flag);
// Four-argument shares: F force, u lever arm, L support distance. 0 unless L > 0.
float gfsngShare7(float F, float u, float L, int16_t flag);
float gfsngShare8(float F, float u, float L, int16_t flag);
float gfsngShare9(float F, float u, float L, int16_t flag);
float gfsngShare10(float F, float u, float L, int16_t flag);
float gfsngShare11(float F, float u, float L, int16_t flag);
// The largest signed value of four.
float gfsngMax4(float a, float b, float c, float d);
// Load factors k1 and k2 and the moment rating (messages "Error gfsngK1!",
// "Error gfsngK2!", "Error gfsngMocMc" on bad arguments, result 0).
// A caller that computes k1 or k2 many times in one run may pass `shownOnce`:
// the message is then shown only while *shownOnce is false, and *shownOnce
// becomes true when it is shown. The result is the same either way.
float gfsngK1(float A, float B, float C, bool* shownOnce = nullptr);
float gfsngK2(float A, float B, int16_t N, bool* shownOnce = nullptr);
float gfsngMocMc(int32_t C, float A, float B, float C2, int16_t N);
