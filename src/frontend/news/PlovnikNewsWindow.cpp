/*
 * Fetches the news list, picks one item, fills the panel with it and reports what the player does
 * with it. Control runs through callbacks: the first frame starts the request, its answer picks an
 * item, and that item is drawn at once or after its picture request has ended. The item is kept in
 * newsDisplayed, which drawing, statistics and the link button all read, so it must be set before
 * any of them. IsVisible turns true when an item is drawn, and only then can Close act.
 */
#include "frontend/news/PlovnikNewsWindow.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/net/WebClient.h"
#include "engine/net/WebPicture.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "frontend/news/NewsServices.h"
#include "frontend/news/PlovnikNewsConfig.h"

using namespace PlovnikNewsEngine;
using engine::Log;

namespace {
bool Debug() { return PlovnikNewsConfig::showDebug; }

// Pictures and links of an item come from outside: only web addresses are fetched or opened, and none with a
// blank or a control character, which no address holds unescaped and which the browser's launcher might misread.
bool IsWebAddress(std::string address) {
    // The bytes are taken as unsigned: as signed chars, the bytes of a non-ASCII letter would be
    // negative, count as below the blank and make the address fail.
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
    std::transform(address.begin(), address.end(), address.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view scheme : {"http://", "https://"})
        if (address.starts_with(scheme) && address.size() > scheme.size()) return true;
    return false;
}
} // namespace

void PlovnikNewsWindow::OnFirstFrame() {
    loadedSprite.reset();
    // The exchange clears the flag as it reads it, so a window that starts later in the same run
    // stops here and asks nothing.
    if (!std::exchange(PlovnikNewsConfig::firstTimeOnTheScene, false)) return;
    if (content) content->GetNode().SetActive(false);
    PlovnikNewsConfig::Init();
    if (PlovnikNewsConfig::enableFakeNews) {
        LoadNews(PlovnikNews::Sample());
        return;
    }
    // Without a service there is nothing to ask, and the window never shows.
    if (AbstractService::SERVER_URL.empty()) return;
    notificationService = std::make_shared<NotificationService>();
    notificationService->done = engine::Action<>(*this, [this] { GetNewsSuccess(); });
    notificationService->error = engine::Action<>(*this, [this] { GetNewsFailed(); });
    notificationService->Start(*this);
}

void PlovnikNewsWindow::GetNewsSuccess() {
    const std::string& body = notificationService->response;
    if (Debug()) Log::Info("{}", body);
    auto list = NewsList::FromJson(body);
    if (!list) return;
    const auto& read = PlovnikNewsConfig::newsSaved.alreadyReadNews;
    // List order decides: if item 3 is read and marked showOnlyOnce, a list of 3, 5, 7 with 5
    // unread shows 5 and does not look at 7. If every item is skipped, the window stays hidden.
    for (const auto& item : list->news) {
        if (item.showOnlyOnce && std::find(read.begin(), read.end(), item.id) != read.end()) continue;
        if (Debug()) Log::Info("we didn't read the news : {}", item.id);
        LoadNews(item);
        return;
    }
}

void PlovnikNewsWindow::GetNewsFailed() {
    if (Debug())
        Log::Error("The news service refused app id {} ({}); tell the publisher's support.", AppConfig::APP_ID,
                   notificationService ? notificationService->serverError.ToString() : std::string());
}

void PlovnikNewsWindow::LoadNews(const PlovnikNews& item) {
    // Kept as a copy, because the list it came from is local to GetNewsSuccess and is gone by the
    // time a picture arrives.
    newsDisplayed = item;
    if (const std::string address = item.GetImageUrl(); !address.empty())
        preloadImageAndLoadNews(address);
    else
        DisplayNews();
}

void PlovnikNewsWindow::preloadImageAndLoadNews(const std::string& address) {
    // A picture that cannot be had is left out; the news shows all the same.
    if (!IsWebAddress(address)) {
        DisplayNews();
        return;
    }
    engine::WebRequest request;
    request.url = address;
    request.maxBytes = kPictureBytes;
    engine::WebClient::Current().Send(
        std::move(request),
        engine::Action<const engine::WebResponse&>(*this, [this](const engine::WebResponse& answer) {
            // If the window was turned off during the wait, the item is not drawn, and so is
            // neither marked as read nor counted as viewed.
            if (!IsActive()) return;
            if (answer.Ok()) loadedSprite = engine::DecodePicture(answer.body);
            if (Debug() && !loadedSprite) Log::Info("news picture left out: {}", answer.error);
            DisplayNews();
        }));
}

void PlovnikNewsWindow::DisplayNews() {
    IsVisible = true;
    if (blur) blur->SetActive(false);
    if (content) content->GetNode().SetActive(true);
    PlovnikNewsConfig::AddNewsAsRead(newsDisplayed.id);
    if (titleText) titleText->Set(newsDisplayed.title);
    if (contentText) contentText->Set(newsDisplayed.text);
    SendStatistic(ActionTypeOnNews::VIEW);
    if (auto* animator = GetNode().Get<engine::Animator>()) animator->SetTrigger("showMobile");

    // One loaded sprite serves both places, and the item's address fields choose between them.
    // Without a sprite both flags are false, so an item whose picture failed appears as words
    // alone.
    const bool small = !newsDisplayed.imageUrl.empty() && loadedSprite;
    const bool large = !newsDisplayed.largeImageUrl.empty() && loadedSprite;
    if (imageContent) imageContent->SetActive(small);
    if (largeImage) largeImage->GetNode().SetActive(large);
    if (small && image) image->texture = loadedSprite;
    if (large) {
        if (largeImage) largeImage->texture = loadedSprite;
        // The large picture says it all; without it the words stay.
        if (titleText) titleText->Set("");
        if (contentText) contentText->Set("");
    }
    if (buttonText) buttonText->Set(newsDisplayed.button);
    Arrange(small, large);
    if (scroll_) scroll_->SetOffset(0);
}

void PlovnikNewsWindow::SendStatistic(ActionTypeOnNews action) {
    // Each event gets a service of its own, built from the displayed item's id. Only done is set,
    // so nothing here reacts to a report that fails.
    auto stats = std::make_shared<StatsService>(ServerRequest(newsDisplayed.id, action));
    stats->done = engine::Action<>(*this, [this] { StatsSavedSuccess(); });
    stats->Start(*this);
}

void PlovnikNewsWindow::StatsSavedSuccess() {
    if (Debug()) Log::Info("stat saved with success");
}

void PlovnikNewsWindow::Close() {
    // The flag drops on the first close, so a second call does not report CLOSE again.
    if (!IsVisible) return;
    IsVisible = false;
    SendStatistic(ActionTypeOnNews::CLOSE);
    GetNode().SetActive(false);
}

void PlovnikNewsWindow::ShowMore() {
    SendStatistic(ActionTypeOnNews::ACTION);
    // A link that fails the check opens nothing, yet the action is still reported and the window
    // still goes away.
    if (IsWebAddress(newsDisplayed.link)) engine::Platform::Current().OpenUrl(newsDisplayed.link);
    // Still counted as shown: the next menu action closes it again, and, the window being gone, sends nothing.
    GetNode().SetActive(false);
}
