/*
 * Turns object references into paths below the template root and back.
 */
#include "Engine/Core/TemplateContext.h"

#include <vector>

namespace Engine
{
GameObject* TemplateContext::Resolve(std::string_view path) const
{
    if (!_root)
        return nullptr;
    return path.empty() ? _root : _root->Find(path);
}

std::string TemplateContext::PathOf(const GameObject* object) const
{
    // Names are gathered from the object upward, so they are joined in reverse: "b", "a" gives
    // "a/b". A walk that never meets the root gives "".
    std::vector<const std::string*> names;
    for (const GameObject* o = object; o; o = o->Parent())
    {
        if (o == _root)
        {
            std::string path;
            for (auto it = names.rbegin(); it != names.rend(); ++it)
            {
                if (!path.empty())
                    path += '/';
                path += **it;
            }
            return path;
        }
        names.push_back(&o->Name());
    }
    return {};
}
} // namespace Engine
