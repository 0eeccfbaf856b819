// The console's player commands and dump sections: the two sticks, the dodge and shield
// buttons, equipping a weapon, setting the character's state and the shared timers, and
// the character, its weapons and bonuses, the timers and the weapon info banner.
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/console/ConsoleRegistry.h"
#include "app/console/DumpOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/monsters/Mob.h"
#include "game/player/Joystick.h"
#include "game/player/MoveCharacter.h"
#include "game/projectiles/BulletType3.h"
#include "game/rounds/GameManager.h"
#include "game/screens/Swap.h"
#include "game/weapons/ShowMeWeaponinfo.h"
#include "game/weapons/WeaponTable.h"

namespace console {

namespace {

// Touch ids of the console's stick fingers, apart from taps and raw touches.
constexpr int kMoveFinger = (1 << 20) + 1;
// Differs from the move finger's id so that both sticks can be held at the same time without their
// touches being mixed up.
constexpr int kAttackFinger = (1 << 20) + 2;

// A finger holds the stick object it pressed; a new scene's stick starts untouched. The
// move stick may be floating or dynamic: its base then shows only under a finger, and the
// finger presses the middle of the stick's area, where a thumb would land.
struct StickFinger {
    const char* object;
    const char* area;  // the object holding the base, or null
    int id;
    eng::Ref<eng::GameObject> heldOn = nullptr;
    eng::Vec2 pressedAt, at;  // canvas points: where it went down, where it is
};
StickFinger moveFinger{"MoveStick", "MoveStickArea", kMoveFinger, nullptr, {}, {}};
StickFinger attackFinger{"AttackStick", nullptr, kAttackFinger, nullptr, {}, {}};

// A stick on screen: its base, and the area it waits under for a finger while hidden (null
// while the base shows). No base: not on screen.
struct StickOnScreen {
    eng::RectTransform* base = nullptr;
    eng::RectTransform* waitingIn = nullptr;
};
StickOnScreen FindStick(eng::Scene* scene, const StickFinger& finger) {
    if (!scene) return {};
    if (eng::GameObject* base = scene->Find(finger.object))
        return {base->GetComponent<eng::RectTransform>(), nullptr};
    eng::GameObject* area = finger.area ? scene->Find(finger.area) : nullptr;
    eng::Transform* waiting = area ? area->transform()->Find(finger.object) : nullptr;
    if (!waiting) return {};
    return {waiting->gameObject()->GetComponent<eng::RectTransform>(),
            area->GetComponent<eng::RectTransform>()};
}

// How far from its centre, in stick radii, a console finger may hold a stick.
constexpr double kStickReach = 10;

constexpr const char* kStickUsage =
    "usage: stick move|attack DX DY (each from -10 to 10) | stick move|attack up";

// Where the finger goes: lifted, or held at (dx, dy) stick radii from the centre.
struct StickMove {
    bool up = false;
    double dx = 0, dy = 0;
};

Reply MoveStick(StickFinger& finger, const char* which, const std::optional<StickMove>& move) {
    eng::Scene* scene = eng::Runtime::activeScene();
    const bool held = finger.heldOn != nullptr;
    // A finger comes up where it is, whatever the stick has become meanwhile (another type
    // in the settings, hidden under a screen).
    if (move && move->up) {
        if (!held)
            return FindStick(scene, finger).base
                       ? Reply::Ok()
                       : Reply::Error(std::string("stick not on screen: ") + which);
        finger.heldOn = nullptr;
        eng::UIDispatchTouches(*scene, {{finger.id, eng::TouchPhase::Ended, finger.at}});
        return Reply::Ok();
    }
    const StickOnScreen stick = FindStick(scene, finger);
    if (!stick.base) return Reply::Error(std::string("stick not on screen: ") + which);
    // A stick that is not on screen is named before the numbers are.
    if (!move) return Reply::Error(kStickUsage);
    const bool shown = stick.waitingIn == nullptr;
    if (!held) finger.pressedAt = (shown ? stick.base : stick.waitingIn)->CanvasPosition();
    eng::Vec2 radius = stick.base->rect().size() * (0.5f * stick.base->pointsPerUnit());
    // Stick radii with y up, onto the canvas (y down), in canvas points.
    finger.at = finger.pressedAt + eng::Vec2{static_cast<float>(move->dx) * radius.x,
                                             -static_cast<float>(move->dy) * radius.y};
    std::vector<eng::TouchEvent> events;
    if (!held) {
        // A press beyond the rim starts on the stick and slides out, as a thumb would; a
        // base that comes under the finger is pressed at its middle and slid from there.
        bool onStick = shown && move->dx * move->dx + move->dy * move->dy <= 1;
        events.push_back(
            {finger.id, eng::TouchPhase::Began, onStick ? finger.at : finger.pressedAt});
        if (!onStick) events.push_back({finger.id, eng::TouchPhase::Moved, finger.at});
        finger.heldOn = stick.base->gameObject();
    } else {
        events.push_back({finger.id, eng::TouchPhase::Moved, finger.at});
    }
    eng::UIDispatchTouches(*scene, events);
    return Reply::Ok();
}

// Refuses a wrong stick name or too few words at once, but lets bad numbers through as an empty
// move, because MoveStick must first report a stick that is not on screen.
Parsed Stick(const Args& a) {
    if (a.size() < 2 || (a[0] != "move" && a[0] != "attack"))
        return Parsed::Refuse("usage: stick move|attack DX DY | stick move|attack up");
    const bool isMove = a[0] == "move";
    std::optional<StickMove> move;
    double dx = 0, dy = 0;
    // Three outcomes: a lift, a position with both numbers within reach, or neither, which leaves
    // the move empty.
    if (a.size() == 2 && a[1] == "up") {
        move = StickMove{true};
    } else if (a.size() == 3 && ParseFloatIn(a[1], -kStickReach, kStickReach, dx) &&
               ParseFloatIn(a[2], -kStickReach, kStickReach, dy)) {
        move = StickMove{false, dx, dy};
    }
    return Parsed::Run([isMove, move] {
        return isMove ? MoveStick(moveFinger, "move", move)
                      : MoveStick(attackFinger, "attack", move);
    });
}

// Checks the code against the weapon table while parsing and looks for the character when the
// action runs.
Parsed Weapon(const Args& a) {
    long long code = 0;
    if (a.size() != 1 || !ParseInt(a[0], code)) return Parsed::Refuse("usage: weapon CODE");
    // The units digit is the kind and the tens digit the rank: 23 is kind 3 at rank 2.
    if (!WeaponRowFor(static_cast<int>(code)))
        return Parsed::Refuse("unknown weapon code: " + a[0] + " (kind 0-7 + 10 x rank 0-2)");
    return Parsed::Run([code = static_cast<int>(code)] {
        if (!MoveCharacter::MC) return Reply::Error("no player character in this scene");
        MoveCharacter::MC->WeaponSetting(code);
        return Reply::Ok();
    });
}

// The ranges play can reach: health has no cap in play (kills can heal past it), so a
// million stands for "never dies"; shield and stamina fit their rows of pips.
struct PlayerKey {
    // The full key as typed. It is matched whole, and the bounds beside it are inclusive in the
    // sense of the range messages.
    const char* key;
    double lo, hi;
};
constexpr PlayerKey kPlayerKeys[] = {
    {"player.HP", 0, 1000000}, {"player.SP", 0, 20},  {"player.ST", 0, 8},
    {"player.x", -50, 50},     {"player.y", -50, 50},
};

// Writes a value that ParsePlayerValue has already accepted. The last branch takes whatever is not
// HP, SP or ST and treats a key other than player.x as y, so a new row in kPlayerKeys needs its
// own branch here or it would move the character.
void ApplyPlayer(MoveCharacter& mc, const std::string& key, double v) {
    if (key == "player.HP") {
        // The cast drops nothing, since HP and SP were parsed as whole numbers. The fields are
        // written directly, so the bars are refreshed by hand.
        mc.HP = static_cast<int>(v);
        mc.HPBarsRefresh();
    } else if (key == "player.SP") {
        mc.SP = static_cast<int>(v);
        mc.HPBarsRefresh();
    } else if (key == "player.ST") {
        mc.ST = static_cast<float>(v);
        mc.STBarsRefresh();
    } else {
        // The whole position is read and written back with one coordinate replaced, so setting x
        // leaves y and z as they were.
        eng::Vec3 p = mc.transform()->position();
        (key == "player.x" ? p.x : p.y) = static_cast<float>(v);
        mc.transform()->SetPosition(p);
    }
}

// The value within its key's range, or the error that refuses it.
std::optional<Reply> ParsePlayerValue(const std::string& key, const std::string& value, double& v) {
    // Stays null when no row matches, which the check after the loop turns into the unknown-key
    // error.
    const PlayerKey* range = nullptr;
    for (const PlayerKey& k : kPlayerKeys)
        if (key == k.key) range = &k;
    if (!range) return Reply::Error("unknown key: " + key);
    // HP and SP are integers in the character, while ST, x and y may have a fraction, so the two
    // groups use different parsers and range messages.
    const bool whole = key == "player.HP" || key == "player.SP";
    if (whole) {
        long long n = 0;
        const auto lo = static_cast<long long>(range->lo), hi = static_cast<long long>(range->hi);
        if (!ParseIntIn(value, lo, hi, n)) return IntRangeError(key, lo, hi);
        v = static_cast<double>(n);
    } else if (!ParseFloatIn(value, range->lo, range->hi, v)) {
        return FloatRangeError(key, range->lo, range->hi);
    }
    // An empty result means success, and v then holds the value.
    return std::nullopt;
}

// Parses at once but does not refuse: the error, if there is one, travels inside the action so
// that it can be reported after the check for a character.
Parsed SetPlayer(const std::string& key, const std::string& value) {
    double v = 0;
    std::optional<Reply> bad = ParsePlayerValue(key, value, v);
    // A missing character is named before a bad value.
    return Parsed::Run([key, v, bad] {
        MoveCharacter* mc = MoveCharacter::MC;
        if (!mc) return Reply::Error("no player character in this scene");
        if (bad) return *bad;
        ApplyPlayer(*mc, key, v);
        return Reply::Ok();
    });
}

// Unlike the player keys, a bad value is refused while parsing, as these timers are static and
// need no character or scene object. Both keys share the range of 0 to 3600.
Parsed SetTimer(const std::string& key, const std::string& value) {
    double v = 0;
    if (!ParseFloatIn(value, 0, 3600, v)) return Parsed::Refuse(FloatRangeError(key, 0, 3600));
    // SetTimer is registered for two keys, so anything but "Stun" means allstoptime.
    return Parsed::Run([stun = key == "Stun", seconds = static_cast<float>(v)] {
        (stun ? Joystick::Stun : Mob::allstoptime) = seconds;
        return Reply::Ok();
    });
}

Json PlayerSection(MoveCharacter& mc) {
    // The body may be absent; the velocity then reads as zero and "static" as false.
    auto* rb = mc.GetComponent<eng::Rigidbody2D>();
    eng::Vec3 p = mc.transform()->position();
    eng::Vec2 v = rb ? rb->velocity() : eng::Vec2{};
    Json j = Json::object();
    j["x"] = ConsoleNumber(p.x);
    j["y"] = ConsoleNumber(p.y);
    j["vx"] = ConsoleNumber(v.x);
    j["vy"] = ConsoleNumber(v.y);
    j["HP"] = mc.HP;
    j["MaxHP"] = mc.MaxHP;
    j["SP"] = mc.SP;
    j["MaxSP"] = mc.MaxSP;
    j["ST"] = ConsoleNumber(mc.ST);
    j["MaxST"] = mc.MaxST;
    j["code"] = mc.code;
    j["rolling"] = mc.rolling;
    j["isAvoiding"] = mc.isAvoiding;
    j["ischarged"] = mc.ischarged;
    j["mybullet"] = mc.mybullet;
    j["bulletcount"] = mc.bulletcount;
    j["Resurrection"] = mc.Resurrection;
    j["static"] = rb && rb->bodyType == eng::RigidbodyType2D::Static;
    j["hitsTaken"] = mc.hitsTaken;
    // The key is missing, not empty, until something has been recorded.
    if (!mc.lastHitBy.empty()) j["lastHitBy"] = mc.lastHitBy;
    return j;
}

Json GameSection(GameManager& gm) {
    Json j = Json::object();
    Json slots = Json::array();
    // Each slot becomes a pair, weaponID then weaponOption, in the order the manager holds them.
    for (const WeaponData& w : gm.MyWeapon) slots.push_back({w.weaponID, w.weaponOption});
    j["MyWeapon"] = slots;
    j["MyTrait"] = gm.MyTrait;
    j["PushBonus"] = ConsoleNumber(gm.PushBonus);
    j["AtkRangeBonus"] = ConsoleNumber(gm.AtkRangeBonus);
    j["DamageBonus"] = ConsoleNumber(gm.DamageBonus);
    j["StunProbBonus"] = ConsoleNumber(gm.StunProbBonus);
    j["chargespeed"] = ConsoleNumber(gm.chargespeed);
    j["SpeedBonus"] = ConsoleNumber(gm.SpeedBonus);
    j["CrisisDamageBonus"] = gm.CrisisDamageBonus;
    j["KillPts"] = gm.KillPts;
    j["KillPtsGained"] = gm.KillPtsGained;
    return j;
}

void DumpStatics(Json& root) {
    Json statics = Json::object();
    statics["allstoptime"] = ConsoleNumber(Mob::allstoptime);
    statics["Stun"] = ConsoleNumber(Joystick::Stun);
    statics["isZero"] = Swap::isZero;
    statics["weaponInfoCode"] = ShowMeWeaponinfo::MyCode;
    MergeSection(root, "statics", std::move(statics), dump_order::kStatics);
}

void Dump(Json& root, const DumpSections& wanted) {
    eng::Scene* scene = eng::Runtime::activeScene();
    if (!scene || scene->name() != "PlayScene") return;
    MoveCharacter* mc = MoveCharacter::MC;
    if (mc && wanted.Wants("player")) root["player"] = PlayerSection(*mc);
    if (mc && wanted.Wants("screens")) {
        Json screens = Json::object();
        screens["WeaponInfo"] =
            mc->ShowmeWeaponInfoObject && mc->ShowmeWeaponInfoObject->activeInHierarchy();
        MergeSection(root, "screens", std::move(screens), dump_order::kScreens);
    }
    if (GameManager* gm = GameManager::GM; gm && wanted.Wants("game"))
        MergeSection(root, "game", GameSection(*gm), dump_order::kGame);
    if (wanted.Wants("objects"))
        MergeSection(root, "objects", {{"BulletType3", scene->CountObjectsOfType<BulletType3>()}},
                     dump_order::kObjects);
    if (wanted.Wants("statics")) DumpStatics(root);
}

ConsoleRegistration player([] {
    RegisterCommand("stick", Stick);
    RegisterCommand("weapon", Weapon);
    // Registering from the table keeps the accepted keys and their ranges together; a row added
    // there is registered without a change here.
    for (const PlayerKey& k : kPlayerKeys) RegisterSetKey(k.key, SetPlayer);
    RegisterSetKey("allstoptime", SetTimer);
    RegisterSetKey("Stun", SetTimer);
    RegisterDump(Dump);
    // The lookup is handed over as a function, so the button is searched for when that function is
    // called, not at registration.
    RegisterButton("dodge", [] { return FindActiveButton("DodgeButton"); });
    RegisterButton("shield", [] { return FindActiveButton("ShieldButton"); });
});

}  // namespace

}  // namespace console
