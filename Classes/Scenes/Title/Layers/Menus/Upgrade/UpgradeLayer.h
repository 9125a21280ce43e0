#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/Title/Layers/Menus/Upgrade/ResourceList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Label;
class ParticleEmitter;
class ProgressBar;
class Sprite;
struct HttpResponse;
} // namespace engine

/// Brings the updatable files up to date after the game-server login, then asks for the player's state
/// and enters the town. A bar, the file in transfer and a tip keep the player company.
class UpgradeLayer : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_upgrade.ccbi", kPlaceOnMenu};
    static UpgradeLayer* create() { return engine::make<UpgradeLayer>(); }

    /// The list whose files are in place, and the one that is being brought in, in the writable folder.
    static constexpr const char* kCurrentList = "hot_update_file.json";
    static constexpr const char* kNewList = "hot_update_file_new.json";
    /// True until the packaged files have been copied once.
    static constexpr const char* kCopyFlagSetting = "flag_copy_res_from_app";

    void download(const std::string& url, const std::string& tag);
    void downloadNextUpgrade();
    void initUpgrade();
    void finishUpgrade();
    void copyNextLocalRes(float dt);
    void onProgress(float dt);
    void onPlayerInit(const Reply& reply);
    void onButtonCancel();

    void onEnter() override;

private:
    static constexpr float kFull = 100;
    /// Where the particles ride at 0 %, as a share of the bar's width from its middle.
    static constexpr float kParticleStart = -47.5f;

    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void addAdvertisement();
    void addProgressBar();
    void addTip();
    void onHttpDownloadCompleted(const engine::HttpResponse& response);
    void onListArrived(const engine::HttpResponse& response);
    void onFileArrived(const engine::HttpResponse& response);
    void retryOrFail(const std::string& textId);
    void planDownloads();
    void growTarget(float step);
    void enterTown();
    void fail(const std::string& textId);

    engine::RefPtr<engine::Label> m_pLabelProgress;
    engine::RefPtr<engine::Label> m_pLabelText;
    engine::RefPtr<engine::Sprite> m_pProgressAvatar;
    engine::RefPtr<engine::ParticleEmitter> m_pParticleProgress;
    engine::RefPtr<engine::Label> m_pLabelTip;
    engine::RefPtr<engine::Node> m_pMenuCancel;
    engine::RefPtr<engine::ProgressBar> _progressBar;

    std::optional<ResourceList> _currentList;
    std::optional<ResourceList> _newList;
    /// The bytes of the new list, written as the current one once every file is in place.
    std::string _newListText;
    /// What is left to copy from the package on the first run.
    std::size_t _copied = 0;
    std::vector<ResourceList::Entry> _downloads;
    /// Entry of `_downloads` in transfer; -1 while the list itself is downloaded.
    int _index = -1;
    int _toDownloadCount = 0;
    int _errorCount = 0;
    std::uint64_t _resumedFrom = 0;
    float _progressTarget = 0;
    bool _reportsMissing = true;
    bool _finished = false;
};
