#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed: x right, y up, z forward. Lengths are metres and angles are degrees.
namespace redoubt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// An axis-aligned rectangle from its bottom-left corner.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Centre() const { return {X + Width / 2, Y + Height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= X && p.x < X + Width && p.y >= Y && p.y < Y + Height; }
    bool operator==(const Rect&) const = default;
};

/// A half-line. `Direction` has length 1.
struct Ray {
    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1};

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// Unlike std::clamp this is defined for low > high (low wins). A NaN gives low.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return !(value > low) ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Nearest integer, halves to the even one. Saturates; a NaN gives 0.
int RoundToInt(float value);
/// Toward zero. Saturates; a NaN gives 0.
int TruncateToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// `part / whole` within 0..1; 0 when `whole` is not positive.
float Fraction(float part, float whole);

/// Every Lerp clamps `t` to 0..1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
/// The normalised linear blend along the shorter arc.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
float LerpAngle(float from, float to, float t);
/// Where `value` lies between the two ends, within 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Eases 0..1 in and out.
float Ease(float t);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// `value` wrapped into 0..length.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, within -180..180.
float DeltaAngle(float from, float to);

/// A critically damped spring that takes about `smoothTime` seconds. The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed = kInfinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed = kInfinity);

/// Length 1, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
inline float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}
/// `v` with its height removed.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
/// The unsigned angle, 0..180; 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);
/// The heading of a direction: 0 along z, 90 along x.
float YawOf(Vec3 direction);

/// Rolls about z, then pitches about x (positive looks down), then yaws about y (positive turns z toward x).
Quat Euler(float pitch, float yaw, float roll);
Quat Euler(Vec3 angles);
/// The inverse of Euler, with each angle within 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns z toward `forward`. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that turns one direction into another.
Quat FromToRotation(Vec3 from, Vec3 to);

} // namespace redoubt
