/*
 * Turns an atlas description into JSON text and back. Writing lays out the sprite list by hand
 * around entries dumped by the JSON library; reading checks fields and bounds and gives either a
 * complete atlas or nothing, with a reason. Writing makes no such checks, so a rectangle outside
 * the image is noticed only on reading.
 */
#include "Engine/Render/AtlasFormat.h"

#include "Engine/Core/JsonInput.h"

#include <nlohmann/json.hpp>

namespace Engine
{
std::string AtlasFormat::ToJson() const
{
    // One sprite per line keeps the file small and easy to diff.
    nlohmann::ordered_json head;
    head["image"] = image;
    head["width"] = width;
    head["height"] = height;
    std::string text = head.dump();
    // Drops the closing brace of the dumped head, so {"image":"a.png","width":256,"height":256}
    // stays open for the sprite list; the "]}" at the end closes both.
    text.pop_back();
    text += ",\"sprites\":[";
    for (size_t i = 0; i < sprites.size(); ++i)
    {
        const AtlasSpriteRect& sprite = sprites[i];
        nlohmann::ordered_json entry;
        entry["name"] = sprite.name;
        entry["x"] = sprite.x;
        entry["y"] = sprite.y;
        entry["w"] = sprite.w;
        entry["h"] = sprite.h;
        entry["border"] = {sprite.border[0], sprite.border[1], sprite.border[2], sprite.border[3]};
        text += (i ? ",\n " : "\n ") + entry.dump();
    }
    text += "\n]}";
    return text;
}

std::optional<AtlasFormat> AtlasFormat::FromJson(std::string_view text, std::string* error)
{
    auto fail = [error](std::string reason) -> std::optional<AtlasFormat>
    {
        if (error)
            *error = std::move(reason);
        return std::nullopt;
    };
    nlohmann::json root = ParseJsonInput(text, "an atlas description");
    if (root.is_discarded() || !root.is_object())
        return fail("not a JSON object");
    // The at() and get() calls throw on a missing field or a wrong type; the catch below turns
    // that into a failure with the library's message.
    try
    {
        AtlasFormat atlas;
        atlas.image = root.at("image").get<std::string>();
        atlas.width = root.at("width").get<int>();
        atlas.height = root.at("height").get<int>();
        for (const auto& entry : root.at("sprites"))
        {
            AtlasSpriteRect sprite;
            sprite.name = entry.at("name").get<std::string>();
            sprite.x = entry.at("x").get<int>();
            sprite.y = entry.at("y").get<int>();
            sprite.w = entry.at("w").get<int>();
            sprite.h = entry.at("h").get<int>();
            // The border is optional and stays at four zeros when absent, but one that is present
            // must have exactly four entries.
            if (auto border = entry.find("border"); border != entry.end())
            {
                if (!border->is_array() || border->size() != 4)
                    return fail("sprite \"" + sprite.name + "\" has a malformed border");
                for (int i = 0; i < 4; ++i)
                    sprite.border[i] = (*border)[i].get<int>();
            }
            // Touching the edge is allowed: in an image 256 wide, x 200 with w 56 passes and w 57
            // fails. One bad sprite rejects the whole atlas.
            if (sprite.w <= 0 || sprite.h <= 0 || sprite.x < 0 || sprite.y < 0 ||
                sprite.x + sprite.w > atlas.width || sprite.y + sprite.h > atlas.height)
                return fail("sprite \"" + sprite.name + "\" lies outside the image");
            atlas.sprites.push_back(std::move(sprite));
        }
        return atlas;
    }
    catch (const nlohmann::json::exception& e)
    {
        return fail(e.what());
    }
}
} // namespace Engine
