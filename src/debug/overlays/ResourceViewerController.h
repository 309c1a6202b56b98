#pragma once

#include <functional>

#include <memory>

#include <string>
#include <vector>

#include "platform/render/ResourceLedger.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace tandix {

class Texture;

/// Lists what the engine holds of one kind, largest first, with the total.
class ResourceViewerController : public Component {
public:
    enum class Tab { Textures, Audio, AnimationClips, Meshes, Particles };

    struct ObjectInfo {
        const void* obj = nullptr;
        std::string description;
        float sizeEstimate = 0;  // KiB
        bool isTexture = false;
        std::shared_ptr<const Texture> icon;  // a small copy of a texture that still has its pixels
    };
    /// One shown row.
    struct Row {
        std::string description;
        std::string size;
        std::shared_ptr<const Texture> icon;
    };

    static ResourceViewerController* Inst();

    void LoadTextureList() { Load(Tab::Textures); }
    void LoadAudioClipList() { Load(Tab::Audio); }
    void LoadAnimClipList() { Load(Tab::AnimationClips); }
    void LoadMeshList() { Load(Tab::Meshes); }
    void LoadPfxList() { Load(Tab::Particles); }
    /// A drag that would take a corner of the window off the screen is undone: it stays where it was.
    static Rect KeepOnScreen(const Rect& before, const Rect& moved, Vec2 canvas);
    void OnPressMin() { _isMinimised = true; }
    void OnPressMax() { _isMinimised = false; }
    void Clear();

    static float EstimateObjectSize(const ResourceEntry* entry);
    static std::string Describe(const ResourceEntry& entry);
    /// Orders `list` largest first and says what the rows and the total line show.
    static std::vector<Row> ListRows(std::vector<ObjectInfo>& list, float& totalMem);
    static std::string TotalText(float totalMem);
    static std::string SizeText(float sizeKiB);
    /// Where the descriptions of `rows` start in the list, clear of every size.
    static float DescriptionColumn(const std::vector<Row>& rows,
                                   const std::function<float(std::string_view)>& textWidth);

    const std::vector<Row>& Rows() const { return _rows; }
    const std::string& TotalLine() const { return _total; }
    Tab ShownTab() const { return _tab; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Load(Tab tab);
    void OnGUI();

    std::vector<ObjectInfo> _list;
    std::vector<Row> _rows;
    std::string _total;
    float totalMem = 0;
    Tab _tab = Tab::Textures;
    bool _isMinimised = false;
    Rect _window;
};

}  // namespace tandix
