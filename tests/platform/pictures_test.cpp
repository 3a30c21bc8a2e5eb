/*
 * Tests how pictures are found, downloaded, kept and shown, against a small local web site with
 * good and bad pages. Packed art is answered during the call itself, while a download is answered
 * from the main loop, so the tests run the loop until the answer comes. Restart drops what is held
 * in memory but keeps the folder, which tells the disk cache from the pictures in memory. The
 * ShowPicture tests add a stage and check what an image shows before, during and after a load.
 */
#include "platform/pictures/pictures.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/files.hpp"
#include "base/log.hpp"
#include "engine/stage.hpp"
#include "platform/device/app_settings.hpp"
#include "platform/pictures/show_picture.hpp"
#include "platform/pictures/web_fetch.hpp"
#include "support/temp_folder.hpp"
#include "support/web_site.hpp"

namespace orlimar {
namespace {

using testing::HasSubstr;

class PicturesTest : public testing::Test {
 protected:
  Sprite Load(const std::string& address) {
    // An empty sprite is the answer for a failure, so the optional is needed to tell that from no
    // answer yet.
    std::optional<Sprite> answer;
    pictures->Load(address, [&](const Sprite& sprite) { answer = sprite; });
    EXPECT_TRUE(RunTasksUntil(mainLoop, [&] { return answer.has_value(); }));
    return answer.value_or(Sprite());
  }
  void Restart() { pictures.emplace(mainLoop, folder.Path()); }

  // The order matters: the site's pages use the folder, and the pictures use the folder and the
  // loop, so they are built last and destroyed first.
  TempFolder folder;
  TaskQueue mainLoop;
  // "/huge" is a good picture followed by as many spaces as the limit allows, so it is too long by
  // the picture's own size. "/silent" takes the request and gives no reply.
  WebSite site{{{"/red.png", WebSite::Page(SmallPng())},
                {"/moved", WebSite::Redirection("/red.png")},
                {"/local", WebSite::Redirection("file://" + (folder / "private.png").string())},
                {"/circle", WebSite::Redirection("/circle")},
                {"/words", WebSite::Page("not a picture")},
                {"/huge", WebSite::Page(SmallPng() + std::string(FetchLimits().maxBytes, ' '))},
                {"/silent", ""}}};
  std::optional<Pictures> pictures{std::in_place, mainLoop, folder.Path()};
};

TEST_F(PicturesTest, PackedArtComesAtOnceAndOnlyFromTheArtFolder) {
  Sprite shown;
  pictures->Load("art:cards/AS", [&](const Sprite& sprite) { shown = sprite; });
  // The loop has not run, so the sprite must have been given inside Load.
  EXPECT_EQ(shown, Sprite("cards/AS"));
  EXPECT_EQ(pictures->Find("art:cards/AS.jpg"), Sprite("cards/AS"));

  const std::string absolute = "art:" + (AssetFolder() / "art/cards/AS").string();
  // A path that climbs out of the art folder or is absolute is refused, even where it leads back
  // to the same art.
  for (const char* address : {"art:", "art:cards/none", "art:../art/cards/AS", absolute.c_str(), "cards/AS", ""}) {
    EXPECT_FALSE(Load(address)) << address;
  }
}

TEST_F(PicturesTest, TheDefaultPhotoStoreHasAPhotoForEveryNumber) {
  for (const std::string sex : {"female", "male"}) {
    for (int number = 0; number < 30; ++number) {
      // For "female" and 7 the address ends in "female/female_image_7.jpg". It must lead to packed
      // art, for 60 photos in all.
      const Sprite photo = Load(fmt::format("{0}{1}/{1}_image_{2}.jpg", AppSettings().photoStoreAddress, sex, number));
      EXPECT_TRUE(photo.art.starts_with("portraits/" + sex) && ArtExists(photo.art)) << photo.art;
    }
  }
}

TEST_F(PicturesTest, DownloadsOnceForEveryoneAndAcrossRuns) {
  const std::string address = site.Address("/red.png");
  Sprite first;
  pictures->Load(address, [&](const Sprite& sprite) { first = sprite; });
  // The download is still under way, so the next Load for the same address joins it instead of
  // starting another.
  EXPECT_FALSE(first);
  const Sprite second = Load(address);
  ASSERT_TRUE(second.bitmap);
  EXPECT_EQ(second.bitmap->width, 3);
  EXPECT_EQ(first, second);
  EXPECT_EQ(pictures->Find(address), second);

  Restart();
  EXPECT_TRUE(Load(address));
  // Still one request after the restart: the last Load was served from the folder.
  EXPECT_EQ(site.Requests(), 1);

  const auto cached = folder / "pictures" / ToHex(Sha256(address));
  ASSERT_EQ(ReadFile(cached), SmallPng());
  ASSERT_FALSE(WriteFileSafely(cached, "damaged"));
  // Without a restart the picture in memory would hide the damaged file.
  Restart();
  const TempFolder logs;
  SetLogFile(logs / "log");
  EXPECT_TRUE(Load(address));
  SetLogFile({});
  // The bad copy was logged, fetched again and replaced.
  EXPECT_EQ(ReadFile(cached), SmallPng());
  EXPECT_THAT(ReadFile(logs / "log").value_or(""), HasSubstr("kept copy of " + address));
}

TEST_F(PicturesTest, FollowsTheWebOnlyAndKeepsNothingBad) {
  // The file holds a good picture, so the refusals below come from its address and not from its
  // content.
  ASSERT_FALSE(WriteFileSafely(folder / "private.png", SmallPng()));
  EXPECT_FALSE(Load("file://" + (folder / "private.png").string()));
  for (const char* path : {"/local", "/circle", "/words", "/huge", "/absent"}) {
    EXPECT_FALSE(Load(site.Address(path))) << path;
  }
  // Checked before the good load below, which may create the folder.
  EXPECT_FALSE(std::filesystem::exists(folder / "pictures"));
  EXPECT_TRUE(Load(site.Address("/moved")));
}

TEST_F(PicturesTest, EndsInTheMiddleOfADownloadWithoutAnswering) {
  pictures->Load(site.Address("/silent"), [](const Sprite&) { ADD_FAILURE(); });
  // Waits until the site has the request, so that the pictures are destroyed in the middle of the
  // download. Running the loop afterwards would bring out an answer still queued.
  ASSERT_TRUE(RunTasksUntil(mainLoop, [&] { return site.Requests() == 1; }));
  pictures.reset();
  mainLoop.RunAll();
}

TEST_F(PicturesTest, AFullCacheDropsWhatWasUnusedLongest) {
  // Each entry has 10 bytes, so two fit into 25. The third would make 30, and dropping one brings
  // it back to 20.
  PictureCache cache(folder / "small", 25);
  for (const auto& [address, age] : {std::pair("used again", 2), std::pair("unused", 1)}) {
    cache.Write(address, "ten bytes.");
    // "used again" is made the older file, by two hours against one. Only the Read below, which
    // counts as a use, saves it from being dropped first.
    std::filesystem::last_write_time(folder / "small" / ToHex(Sha256(address)),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(age));
  }
  EXPECT_TRUE(cache.Read("used again"));
  cache.Write("new", "ten bytes.");
  EXPECT_FALSE(cache.Read("unused"));
  EXPECT_TRUE(cache.Read("used again"));
  EXPECT_TRUE(cache.Read("new"));
}

TEST_F(PicturesTest, WebFetchGivesTheBodyOrSaysWhyNot) {
  WebFetch web(mainLoop);
  const auto get = [&](const char* path, FetchLimits limits) {
    std::optional<FetchResult> answer;
    web.Get(site.Address(path), limits, [&](const FetchResult& result) { answer = result; });
    RunTasksUntil(mainLoop, [&] { return answer.has_value(); });
    return answer.value();
  };
  EXPECT_EQ(get("/words", {}).body, "not a picture");
  EXPECT_THAT(get("/absent", {}).error, HasSubstr("404"));
  // The page has 13 bytes, over the limit of 5.
  EXPECT_THAT(get("/words", {.maxBytes = 5}).error, HasSubstr("too large"));
  EXPECT_THAT(get("/silent", {.timeoutSeconds = 0.05}).error, HasSubstr("Timeout"));
}

class ShowPictureTest : public PicturesTest {
 protected:
  ShowPictureTest() { stage.Provide(*pictures); }
  // Each test of this fixture also fails if the stage has noted a fault.
  ~ShowPictureTest() override { EXPECT_EQ(stage.faults.Count(), 0); }
  Image& AddImage() { return stage.scenes.Kept().AddChild<Image>("picture"); }

  ManualClock clock;
  Random random{1};
  Stage stage{clock, random, mainLoop};
  std::string red = site.Address("/red.png");
};

TEST_F(ShowPictureTest, ShowsThePlaceholderAndThenFadesThePictureIn) {
  Image& image = AddImage();
  image.SetOpacity(0.8f);
  ShowPicture(image, red, {.placeholder = "coin", .fadeSeconds = 0.3f});
  EXPECT_EQ(image.GetSprite(), Sprite("coin"));
  // Asks for the address that the image is already waiting for, so once this returns the image has
  // its answer too.
  const Sprite loaded = Load(red);
  EXPECT_EQ(image.GetSprite(), loaded);
  stage.RunFrame(0.1);
  // A third of the fade has passed, and it heads for the image's own opacity of 0.8, not for 1.
  EXPECT_THAT(image.Opacity(), testing::AllOf(testing::Gt(0), testing::Lt(0.8f)));

  ShowPicture(image, "art:cards/AS");
  EXPECT_EQ(image.GetSprite(), Sprite("cards/AS"));
  // Showing another picture in the middle of a fade brings back the full 0.8, not the value the
  // fade had reached.
  EXPECT_FLOAT_EQ(image.Opacity(), 0.8f);
}

TEST_F(ShowPictureTest, ALateAnswerLeavesAnImageThatHasMovedOn) {
  Image& askedAgain = AddImage();
  Image& setByHand = AddImage();
  Image& gone = AddImage();
  for (Image* image : {&askedAgain, &setByHand, &gone}) ShowPicture(*image, red);
  // The three images now move on while their first download is still open: one asks for another
  // picture, one is set by hand and one is destroyed.
  ShowPicture(askedAgain, site.Address("/absent"));
  setByHand.SetSprite("coin");
  gone.Destroy();
  ASSERT_TRUE(Load(red));
  EXPECT_FALSE(askedAgain.GetSprite());
  EXPECT_EQ(setByHand.GetSprite(), Sprite("coin"));
}

TEST_F(ShowPictureTest, AFailureCallsBackLaterAndMayAskForAnotherPicture) {
  Image& image = AddImage();
  ShowPicture(image, "", {.onError = [&] { ShowPicture(image, "art:coin"); }});
  // Still empty, so onError was not called from inside ShowPicture; it comes with the next frame.
  EXPECT_FALSE(image.GetSprite());
  stage.RunFrame(0.02);
  EXPECT_EQ(image.GetSprite(), Sprite("coin"));
}

TEST_F(ShowPictureTest, AnUncachedPictureIsFetchedAfreshAndNotKept) {
  Image& image = AddImage();
  const auto showUncached = [&] {
    ShowPicture(image, red, {.placeholder = "coin", .cached = false});
    // The placeholder has no bitmap, so a bitmap means that the download has arrived.
    return RunTasksUntil(mainLoop, [&] { return image.GetSprite().bitmap != nullptr; });
  };
  EXPECT_TRUE(showUncached());
  EXPECT_TRUE(Load(red));
  EXPECT_TRUE(showUncached());
  // The first showing kept nothing, so Load had to fetch again, and the last showing passed over
  // the copy that Load had kept.
  EXPECT_EQ(site.Requests(), 3);
}

}  // namespace
}  // namespace orlimar
