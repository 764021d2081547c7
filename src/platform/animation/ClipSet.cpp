/*
 * Builds a ClipSet from a JSON file and those it includes. Gather first stores poses and clips by
 * name as unread JSON, so a reference may name something defined later or in another file. Finish
 * then reads the chains and turns each clip into a Draft whose channels are keyed by node name.
 * Mirroring works on those names, so nodes are numbered only afterwards, in Compile, which also
 * makes the tracks and curves.
 */
#include "platform/animation/ClipSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "platform/core/JsonField.h"
#include "platform/core/Parse.h"

namespace redoubt {
namespace {

/// Deeper includes or references are taken for a circle.
constexpr int kDeepestReference = 16;
/// The length of a clip that is one pose.
constexpr float kStillLength = 1;

using ChannelOfNode = std::pair<std::string, Channel>;
using Values = std::map<ChannelOfNode, Vec3>;
using Keys = std::map<float, Vec3>;

/// A clip as it is written, before its nodes are numbered.
struct Draft {
    Clip Header;
    Curve::Shape Ease = Curve::Shape::Smooth;
    std::map<ChannelOfNode, Keys> Channels;
};

JsonField LoadFile(std::string_view name) {
    return JsonField::Load(ContentPath(fmt::format("animations/{}.json", name)));
}

// Splits at the last dot: "Hand" is the turn of Hand, "Hand.pos" its offset, "." the turn of the
// root and ".pos" the root's offset. Any other text after that dot fails.
ChannelOfNode ReadChannel(const std::string& key, const JsonField& field) {
    const size_t dot = key.rfind('.');
    if (dot == key.npos || key == ".") return {key, Channel::Turn};
    const std::string node = dot == 0 ? "." : key.substr(0, dot);
    if (key.ends_with(".pos")) return {node, Channel::Offset};
    if (key.ends_with(".scale")) return {node, Channel::Scale};
    if (key.ends_with(".ik")) return {node, Channel::Hold};
    field.Fail("expected a node's name, alone or followed by .pos, .scale or .ik");
}

// A single number for a scale counts for all three axes. A hold is widened to a vector too, so
// that it fits the same key maps and curves; LayOver reads its x.
Vec3 ReadValue(Channel channel, const JsonField& field) {
    const bool isOneNumber = channel == Channel::Hold || (channel == Channel::Scale && field.IsNumber());
    return isOneNumber ? Vec3(field.As<float>()) : field.As<Vec3>();
}

// Swaps a final L and R, so "ArmL" gives "ArmR" and back. Other names stay as they are.
ChannelOfNode Mirrored(ChannelOfNode channel) {
    std::string& name = channel.first;
    if (name.ends_with('L'))
        name.back() = 'R';
    else if (name.ends_with('R'))
        name.back() = 'L';
    return channel;
}

// Mirrors in the plane x = 0. A turn keeps its angle about x and reverses those about y and z:
// (30, 20, 10) becomes (30, -20, -10).
Vec3 Mirrored(Channel channel, Vec3 value) {
    if (channel == Channel::Turn) return {value.x, -value.y, -value.z};
    if (channel == Channel::Offset) return {-value.x, value.y, value.z};
    return value;
}

Values Mirrored(const Values& pose) {
    Values mirrored;
    for (const auto& [channel, value] : pose) mirrored[Mirrored(channel)] = Mirrored(channel.second, value);
    return mirrored;
}

Draft Mirrored(Draft clip) {
    clip.Header.Move = Mirrored(Channel::Offset, clip.Header.Move);
    // The old channels are taken out before the new ones go in. Writing in place would put ArmL's
    // keys among ArmR's before those were read.
    for (const auto& [channel, keys] : std::exchange(clip.Channels, {}))
        for (const auto& [time, value] : keys) clip.Channels[Mirrored(channel)][time] = Mirrored(channel.second, value);
    return clip;
}

/// Repeats a loop's keys before and after it, which gives both the values and the slopes across the seam.
Keys Wrapped(const Keys& keys, float length) {
    // A key one full length after the first is dropped, since it would meet the first key's next
    // copy. With length 1 and keys at 0, 0.5 and 1, the last goes and the value at 1 is that of 0.
    // The copies reach far enough that even a single key at 0 has neighbours at -1 and 2, outside
    // the span that is played.
    Keys wrapped;
    for (const float shift : {-length, 0.0f, length, 2 * length})
        for (const auto& [time, value] : keys)
            if (time - keys.begin()->first < length) wrapped[time + shift] = value;
    return wrapped;
}

Curve AxisCurve(const Keys& keys, int axis, Curve::Shape ease) {
    std::vector<Curve::Key> values;
    for (const auto& [time, value] : keys) values.push_back({time, value[axis]});
    // An axis whose keys share one value keeps the first, so a node that turns about y alone has
    // one key each for x and z. `keys` must not be empty, or resize would make up a key; a channel
    // enters a Draft together with a value.
    if (std::ranges::all_of(values, [&](Curve::Key key) { return key.Value == values[0].Value; })) values.resize(1);
    return {std::move(values), ease};
}

class Reader {
public:
    explicit Reader(const JsonField& file) { Gather(file, 0); }

    // Chains come first, so their joints take the lowest indices, and have one even if no clip
    // mentions them. Call this once, as it moves the set out.
    ClipSet Finish() {
        for (const JsonField& chain : chains_) set_.Chains.push_back(ReadChain(chain));
        for (const auto& [name, clip] : clips_) set_.Clips.push_back(Compile(name, ReadClip(clip, 0)));
        return std::move(set_);
    }

private:
    using Definitions = std::map<std::string, JsonField>;

    void Gather(const JsonField& file, int depth) {
        if (depth > kDeepestReference) file.Fail("includes itself");
        file.AllowOnly({"include", "ik", "poses", "clips"});
        // Includes are gathered before the file's own entries, which then replace those of the
        // same name. Chains are not merged: an "ik" list replaces the whole list gathered so far.
        if (file.Has("include"))
            for (const JsonField& name : file["include"].Items()) Gather(LoadFile(name.As<std::string>()), depth + 1);
        if (file.Has("ik")) chains_ = file["ik"].Items();
        if (file.Has("poses"))
            for (const auto& [name, pose] : file["poses"].Members()) poses_.insert_or_assign(name, pose);
        if (file.Has("clips"))
            for (const auto& [name, clip] : file["clips"].Members()) clips_.insert_or_assign(name, clip);
    }

    /// Reads the pose or clip that `field` names, mirrored when the name begins with '~'.
    template <class Result>
    Result Follow(const JsonField& field, const Definitions& known, Result (Reader::*read)(const JsonField&, int) const,
                  int depth) const {
        // ReadPose and ReadClip come back here one deeper when a definition is itself a reference,
        // so one that leads to itself fails at depth 17 instead of recursing without end.
        if (depth > kDeepestReference) field.Fail("refers to itself");
        const auto name = field.As<std::string>();
        const bool mirrored = name.starts_with('~');
        const auto found = known.find(name.substr(mirrored ? 1 : 0));
        if (found == known.end()) field.Fail(fmt::format("\"{}\" is not defined", name));
        const Result result = (this->*read)(found->second, depth + 1);
        return mirrored ? Mirrored(result) : result;
    }

    // A pose is a name, a list or an object. In a list later parts win channel by channel:
    // ["stand", "wave"] keeps from stand what wave does not mention.
    Values ReadPose(const JsonField& field, int depth) const {
        if (field.IsText()) return Follow(field, poses_, &Reader::ReadPose, depth);
        Values pose;
        if (field.IsArray()) {
            for (const JsonField& part : field.Items())
                for (const auto& [channel, value] : ReadPose(part, depth)) pose[channel] = value;
            return pose;
        }
        // The base is laid down first, wherever it stands in the object, so that the object's own
        // channels override it.
        if (field.Has("pose")) pose = ReadPose(field["pose"], depth);
        for (const auto& [key, value] : field.Members()) {
            if (key == "pose") continue;
            const ChannelOfNode channel = ReadChannel(key, value);
            pose[channel] = ReadValue(channel.second, value);
        }
        return pose;
    }

    /// Returns the last key's time.
    float ReadKeys(const JsonField& keys, Draft& clip) const {
        // The latest time is searched for, so the members may come in any order. A pose adds a key
        // just to the channels that it mentions.
        float last = 0;
        for (const auto& [text, pose] : keys.Members()) {
            const std::optional<float> time = TryParseFloat(text);
            if (!time || *time < 0) pose.Fail("expected a time in seconds");
            last = std::max(last, *time);
            for (const auto& [channel, value] : ReadPose(pose, 0)) clip.Channels[channel][*time] = value;
        }
        return last;
    }

    Draft ReadClip(const JsonField& field, int depth) const {
        if (field.IsText()) return Follow(field, clips_, &Reader::ReadClip, depth);
        field.AllowOnly({"keys", "pose", "length", "loop", "ease", "move"});
        Draft clip;
        const float last = field.Has("keys") ? ReadKeys(field["keys"], clip) : 0;
        // try_emplace leaves channels that have keys alone. The pose gives the others one key at
        // 0, which holds throughout the clip.
        if (field.Has("pose"))
            for (const auto& [channel, value] : ReadPose(field["pose"], 0))
                clip.Channels.try_emplace(channel, Keys{{0, value}});

        // Without "length" the clip ends at its last key, or lasts 1 second if no key comes after
        // 0. StrikePose divides by the length, so it must not be 0.
        clip.Header.Length = field.Get("length", last > 0 ? last : kStillLength);
        if (clip.Header.Length <= 0 || clip.Header.Length < last) field["length"].Fail("ends before the last key");
        clip.Header.Loops = field.Get("loop", false);
        clip.Header.Move = field.Get("move", Vec3(0));
        const auto ease = field.Get<std::string>("ease", "smooth");
        if (ease != "smooth" && ease != "linear") field["ease"].Fail("expected \"smooth\" or \"linear\"");
        if (ease == "linear") clip.Ease = Curve::Shape::Linear;
        return clip;
    }

    // Joints become indices here, while the target stays a name for Rig to look up in the model.
    ClipSet::Chain ReadChain(const JsonField& field) {
        field.AllowOnly({"chain", "target", "pole"});
        ClipSet::Chain chain{.Target = field["target"].As<std::string>(), .Pole = field["pole"].As<Vec3>()};
        const std::vector<JsonField> joints = field["chain"].Items();
        if (joints.size() != chain.Joints.size()) field["chain"].Fail("expected three nodes");
        for (size_t i = 0; i < joints.size(); ++i) chain.Joints[i] = NodeIndex(joints[i].As<std::string>());
        return chain;
    }

    Clip Compile(const std::string& name, const Draft& draft) {
        Clip clip = draft.Header;
        clip.Name = name;
        for (const auto& [channel, written] : draft.Channels) {
            Track& track = clip.Tracks.emplace_back(Track{NodeIndex(channel.first), channel.second});
            // Rig::Apply reads these marks to tell which channels of the root it may write.
            set_.Nodes[track.Node].Animated.set(static_cast<size_t>(track.What));
            const Keys keys = clip.Loops ? Wrapped(written, clip.Length) : written;
            for (int axis = 0; axis < 3; ++axis) track.Axes[axis] = AxisCurve(keys, axis, draft.Ease);
            track.NoteIfStill();
        }
        return clip;
    }

    // Adds the name if it is new. Nodes are only ever appended, so an index given out earlier
    // stays right.
    size_t NodeIndex(const std::string& name) {
        const size_t index = std::ranges::find(set_.Nodes, name, &ClipSet::Node::Name) - set_.Nodes.begin();
        if (index == set_.Nodes.size()) set_.Nodes.push_back({name});
        return index;
    }

    Definitions poses_, clips_;
    std::vector<JsonField> chains_;
    ClipSet set_;
};

} // namespace

ClipSetPtr ClipSet::Read(const JsonField& file) {
    return std::make_shared<ClipSet>(Reader(file).Finish());
}

ClipSetPtr ClipSet::Load(std::string_view name) {
    return Read(LoadFile(name));
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &Clip::Name);
    return found == Clips.end() ? nullptr : &*found;
}

const Clip& ClipSet::Named(std::string_view name) const {
    if (const Clip* clip = Find(name)) return *clip;
    throw std::invalid_argument(fmt::format("There is no clip \"{}\"", name));
}

} // namespace redoubt
