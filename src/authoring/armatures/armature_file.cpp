/*
 * Turns the JSON of an armature file into the shared records, from the document down through
 * armatures, bones and displays to movements and their keys. Names are collected as they are read,
 * and references are checked against them at once, so the order of reading is part of the
 * checking. A result is returned only if the whole document was understood.
 */
#include "authoring/armatures/armature_file.h"

#include "authoring/keyframes/key_json.h"

#include <set>

namespace curtain {

namespace {

using keyframes::readFrames;
using ui::JsonValue;
using Names = std::set<std::string>;

// Serves displays, bones at rest and keys alike. What is left out gets a neutral value, such as
// position 0, scale 1 or white, so a key that gives only a rotation leaves the rest of the bone's
// pose as it was.
Pose readPose(const JsonValue& json)
{
    const CCPoint position = json.get("position", CCPointZero);
    // A rotation is stored as two opposite skews in radians: 90 degrees gives a skewX of about
    // 1.57 and a skewY of about -1.57.
    const float turn = degreesToRadians(json.get("rotation", 0.f));
    const float scale = json.get("scale", 1.f);
    const ccColor3B color = json.get("color", ccWHITE);
    return {.x = position.x,
            .y = position.y,
            .skewX = turn,
            .skewY = -turn,
            .scaleX = json.get("scaleX", scale),
            .scaleY = json.get("scaleY", scale),
            .color = {color.r, color.g, color.b, json.get<std::uint8_t>("opacity", 255)}};
}

Ref<CCDisplayData> readDisplay(const JsonValue& json)
{
    using Source = CCDisplayData::Source;
    const auto display = makeRef<CCDisplayData>();
    display->pose = readPose(json);
    // An armature takes precedence: when it is given, no texture or anchor point is read.
    if (const std::optional<JsonValue> armature = json.find("armature")) {
        display->source = Source::Armature;
        display->name = armature->as<std::string>();
        display->movement = json.get<std::string>("movement", "");
        return display;
    }
    const JsonValue texture = json["texture"];
    // A texture given as text is an image file; otherwise its "frame" names a sprite frame.
    display->source = texture.isText() ? Source::ImageFile : Source::SpriteFrame;
    display->name = texture.isText() ? texture.path() : texture["frame"].as<std::string>();
    display->anchor = json.get("anchorPoint", display->anchor);
    return display;
}

// Checks and records in one step. The caller's set decides the scope: armatures are unique within
// a file, bones and movements within their armature, so two armatures may both have a bone "arm".
std::string readNewName(const JsonValue& json, Names& taken)
{
    const auto name = json["name"].as<std::string>();
    if (name.empty() || !taken.insert(name).second)
        throw ui::BadFile("the name '" + name + "' is empty or given twice");
    return name;
}

BoneData readBone(const JsonValue& json, Names& earlierBones)
{
    BoneData bone;
    bone.parent = json.get<std::string>("parent", "");
    // Checked before the bone's own name is recorded, so a bone cannot be its own parent. As only
    // earlier bones count, parents can never form a circle.
    if (!bone.parent.empty() && !earlierBones.contains(bone.parent))
        throw ui::BadFile("the parent '" + bone.parent + "' is no earlier bone");
    bone.name = readNewName(json, earlierBones);
    bone.pose = readPose(json);
    bone.zOrder = json.get("zOrder", 0);
    bone.displayIndex = json.get("displayIndex", 0);
    for (const JsonValue& display : json.itemsOf("displays"))
        bone.displays.push_back(readDisplay(display));
    return bone;
}

// Splits every key into two tracks at the same frame: the pose with its easing, which is tweened,
// and the values that are not.
Ref<CCMovementBoneData> readKeys(const JsonValue& list)
{
    std::vector<keyframes::Track<Pose>::Key> poses;
    std::vector<keyframes::Track<BoneKey>::Key> keys;
    for (const JsonValue& json : list.items()) {
        const double frame = readFrames(json["frame"]);
        const std::optional<JsonValue> display = json.find("displayIndex");
        poses.push_back({frame, readPose(json), keyframes::readEase(json)});
        // A missing display index stays empty instead of becoming 0, because 0 is a choice of
        // display and empty means the one at rest.
        keys.push_back({frame,
                        {json.get("zOrder", 0), display ? std::optional(display->as<int>()) : std::nullopt,
                         json.get<std::string>("event", "")}});
    }
    const auto data = makeRef<CCMovementBoneData>();
    data->poses = keyframes::Track<Pose>(std::move(poses));
    data->keys = keyframes::Track<BoneKey>(std::move(keys));
    return data;
}

MovementData readMovement(const JsonValue& json, const Names& bones, Names& earlierMovements)
{
    MovementData movement;
    movement.name = readNewName(json, earlierMovements);
    movement.duration = readFrames(json["duration"]);
    movement.durationTo = json.get("durationTo", 0);
    movement.loop = json.get("loop", true);
    for (const JsonValue& keys : json["bones"].members()) {
        const std::string bone(keys.key());
        // Keys for an unknown bone are refused. A bone that is not listed simply has no entry, and
        // CCArmatureAnimation::start() then plays it with null.
        if (!bones.contains(bone))
            keys.fail("is no bone");
        movement.bones[bone] = readKeys(keys);
    }
    return movement;
}

Ref<CCArmatureData> readArmature(const JsonValue& json, Names& earlierArmatures)
{
    const auto armature = makeRef<CCArmatureData>();
    armature->name = readNewName(json, earlierArmatures);
    armature->animation = makeRef<CCAnimationData>();
    Names bones;
    Names movements;
    // Bones come before movements, because readMovement() checks its keys against the complete set
    // of bone names.
    for (const JsonValue& bone : json["bones"].items())
        armature->bones.push_back(readBone(bone, bones));
    for (const JsonValue& movement : json.itemsOf("movements"))
        armature->animation->movements.push_back(readMovement(movement, bones, movements));
    return armature;
}

} // namespace

std::optional<ArmatureFile> readArmatureFile(const std::string& path)
{
    ArmatureFile file;
    const bool understood = ui::readJsonFile(path, [&](const JsonValue& document) {
        for (const JsonValue& sheet : document.itemsOf("spriteSheets"))
            file.spriteSheets.push_back(sheet.path());
        // Lives only as long as this document, so the same armature name in two files is no error
        // here.
        Names names;
        // The version belongs to the document, so its armatures all get the same one, 1 if none is
        // given.
        for (const JsonValue& armature : document["armatures"].items())
            file.armatures.emplace_back(readArmature(armature, names))->version = document.get("version", 1.f);
    });
    return understood ? std::optional(std::move(file)) : std::nullopt;
}

} // namespace curtain
