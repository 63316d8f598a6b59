#pragma once

namespace Engine
{
// Render settings shared by every material: the highest shader level of detail drawn.
class Shader
{
public:
    static int GlobalMaximumLOD() { return _globalMaximumLOD; }
    static void SetGlobalMaximumLOD(int lod) { _globalMaximumLOD = lod; }

private:
    static inline int _globalMaximumLOD = 600;
};
} // namespace Engine
