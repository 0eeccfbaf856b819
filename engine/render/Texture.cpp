#include "engine/render/Texture.h"

#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

namespace {
struct Entry {
    Image32 image;
    std::string name;
    uint32_t version = 0;
    std::function<Image32()> draw;  // a lazy picture's painter, kept to paint it again
    bool painted = true;            // whether `image` holds the pixels
};

// Pictures are made once per program and outlive scenes, so ProgramState::Reset leaves
// them alone. Versions come from one counter that never goes back, so a backend cannot
// mistake a texture made after Reset() for the one it cached under the same id.
struct Registry {
    // References to entries survive inserts and rehashing; Get relies on this while a draw
    // function registers other pictures.
    std::unordered_map<TextureId, Entry> entries;
    // Starts at 1, so 0, a Sprite's default texture, names no entry.
    TextureId nextId = 1;
    uint32_t nextVersion = 1;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Lets the memory go: assigning {} to a vector would only empty it and keep its storage.
void FreePixels(Image32& image) {
    std::vector<uint32_t>().swap(image.pixels);
}
}  // namespace

TextureId Textures::Create(Image32 image, std::string debugName) {
    Registry& r = registry();
    TextureId id = r.nextId++;
    r.entries[id] = {std::move(image), std::move(debugName), r.nextVersion++, nullptr, true};
    return id;
}

TextureId Textures::CreateLazy(int width, int height, std::function<Image32()> draw,
                               std::string debugName) {
    Image32 blank;
    blank.width = width;
    blank.height = height;
    TextureId id = Create(std::move(blank), std::move(debugName));
    Entry& e = registry().entries[id];
    e.draw = std::move(draw);
    e.painted = false;
    return id;
}

const Image32* Textures::Get(TextureId id) {
    auto it = registry().entries.find(id);
    if (it == registry().entries.end()) return nullptr;
    Entry& e = it->second;
    if (!e.painted) {
        // Marked first: painting may look up other pictures (the entry stays where it is).
        e.painted = true;
        Image32 painted = e.draw();
        if (painted.width != e.image.width || painted.height != e.image.height) {
            Debug::LogError("picture \"" + e.name + "\" was drawn at another size than declared");
            painted = Image32{e.image.width, e.image.height,
                              std::vector<uint32_t>(static_cast<size_t>(e.image.width) *
                                                    static_cast<size_t>(e.image.height))};
        }
        e.image = std::move(painted);
    }
    return &e.image;
}

bool Textures::IsPainted(TextureId id) {
    auto it = registry().entries.find(id);
    return it != registry().entries.end() && it->second.painted;
}

bool Textures::ReleasePixels(TextureId id) {
    auto it = registry().entries.find(id);
    if (it == registry().entries.end() || !it->second.draw || !it->second.painted) return false;
    Entry& e = it->second;
    FreePixels(e.image);
    e.painted = false;
    return true;
}

uint32_t Textures::Version(TextureId id) {
    auto it = registry().entries.find(id);
    return it == registry().entries.end() ? 0 : it->second.version;
}

void Textures::Update(TextureId id, Image32 image) {
    Registry& r = registry();
    auto it = r.entries.find(id);
    if (it == r.entries.end()) return;
    it->second.image = std::move(image);
    it->second.draw = nullptr;
    it->second.painted = true;
    it->second.version = r.nextVersion++;
}

void Textures::Repaint(TextureId id) {
    Registry& r = registry();
    auto it = r.entries.find(id);
    if (it == r.entries.end() || !it->second.draw) return;
    FreePixels(it->second.image);
    it->second.painted = false;
    it->second.version = r.nextVersion++;
}

size_t Textures::Count() {
    return registry().entries.size();
}

size_t Textures::PixelBytes() {
    size_t bytes = 0;
    for (const auto& [id, e] : registry().entries)
        bytes += e.image.pixels.capacity() * sizeof(uint32_t);
    return bytes;
}

void Textures::Reset() {
    registry().entries.clear();
    // Ids are handed out again, so a sprite kept from before may then show a different picture.
    registry().nextId = 1;
}

// The size comes from the arguments, so layout needs no painting: 200 pixels at 100 per unit are 2
// units wide.
SpriteRef MakeLazySprite(int width, int height, std::function<Image32()> draw, float pixelsPerUnit,
                         Vec2 pivot, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->pixelWidth = width;
    sprite->pixelHeight = height;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    sprite->name = name;
    sprite->texture = Textures::CreateLazy(width, height, std::move(draw), std::move(name));
    return sprite;
}

SpriteRef MakeSprite(Image32 image, float pixelsPerUnit, Vec2 pivot, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->pixelWidth = image.width;
    sprite->pixelHeight = image.height;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    sprite->name = name;
    sprite->texture = Textures::Create(std::move(image), std::move(name));
    return sprite;
}

}  // namespace eng
