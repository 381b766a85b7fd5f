#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "frontend/news/NewsRecords.h"

namespace engine {
class Image;
class RectTransform;
class ScrollArea;
class Text;
class Texture;
} // namespace engine
namespace PlovnikNewsEngine {
class NotificationService;
}

/// The news window of the menu: once in the application's run it asks the news service for its list and shows
/// the first item not yet read (or one the service shows every time), with its picture when one can be fetched,
/// its title and text as plain words, a button that opens its link and a close button. It tells the service when
/// an item is seen, closed or followed. Whatever goes wrong with the service, the window stays hidden and the
/// menu does not wait.
class PlovnikNewsWindow final : public engine::Component {
public:
    /// The largest picture fetched for an item, in bytes.
    static constexpr size_t kPictureBytes = size_t{4} << 20;

    engine::Ref<engine::RectTransform> content; // the panel, hidden until an item shows
    engine::Ref<engine::Node> blur;             // a backdrop behind the panel, hidden when an item shows
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Node> imageContent; // the picture above the title
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> largeImage; // a picture in place of the title and text
    engine::Ref<engine::Text> buttonText;
    std::shared_ptr<engine::Texture> loadedSprite;
    std::shared_ptr<PlovnikNewsEngine::NotificationService> notificationService;
    PlovnikNewsEngine::PlovnikNews newsDisplayed;
    bool IsVisible = false;

    /// Builds the window over the right side of `screen`.
    static PlovnikNewsWindow& Build(engine::Node& screen);

    void GetNewsSuccess();
    void GetNewsFailed();
    void LoadNews(const PlovnikNewsEngine::PlovnikNews& item);
    void DisplayNews();
    void StatsSavedSuccess();
    /// The close button, and every menu action: only while an item shows.
    void Close();
    /// The action button: the item's link in the browser.
    void ShowMore();

protected:
    void OnFirstFrame() override;

private:
    void preloadImageAndLoadNews(const std::string& address);
    void SendStatistic(PlovnikNewsEngine::ActionTypeOnNews action);
    /// Places the picture, title and text for what the item shows (in the layout file).
    void Arrange(bool smallPicture, bool largePicture);

    engine::Ref<engine::RectTransform> titleBox_, textBox_;
    engine::Ref<engine::ScrollArea> scroll_;
};
