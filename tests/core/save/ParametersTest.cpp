/*
 * Checks how Parameters and the SettingsStore behind it move settings between memory and the file
 * on disk. A test usually puts keys into the current store or writes the file directly, calls Load
 * or OpenSettingsFile, and then looks at the fields, the store and the file. The store is shared
 * through SettingsStore::Current(), so a case that must look like a first start clears it
 * beforehand. Language gets the closest look, because its loaded value depends on the stored
 * number, on the "NewVersion" mark and on the device language together. The last tests cover a
 * file with damaged content and a file that can't be opened, which are treated differently.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "SaveFolderFixture.h"
#include "core/save/Parameters.h"
#include "core/save/SettingsFile.h"
#include "engine/files/SettingsStore.h"

using engine::SettingsStore;

namespace {
class ParametersStore : public SaveFolderFixture {
protected:
    // Asks for the current store on each call instead of holding on to a reference, so a test
    // still reaches the right one after the settings file has been opened again.
    static SettingsStore& Store() { return SettingsStore::Current(); }
    /// What the file on disk holds, read afresh.
    SettingsStore OnDisk() const { return SettingsStore(settingsFile); }
};
} // namespace

TEST_F(ParametersStore, AFirstStartOnAGermanDevice) {
    SetDeviceLanguage("de_DE.UTF-8");
    Parameters parameters;
    parameters.Load();
    EXPECT_EQ(parameters.Language, Language::de);
    EXPECT_TRUE(parameters.IsPlayingTutorial);
    EXPECT_FALSE(parameters.EasyGame);
    EXPECT_FALSE(parameters.CemeteryGates);
    EXPECT_TRUE(parameters.isLeaderbaordable());
    EXPECT_TRUE(parameters.MusicState);
    EXPECT_TRUE(parameters.SoundState);
    EXPECT_EQ(parameters.MusicVolume, 1.0F);
    EXPECT_EQ(parameters.SoundVolume, 1.0F);
    EXPECT_TRUE(parameters.IsFullScreen);
    EXPECT_TRUE(parameters.SkipTravelAnimation);
    EXPECT_TRUE(parameters.IsLoadingGame);
    EXPECT_EQ(parameters.IndexQuality, 0);
    EXPECT_EQ(parameters.Version, VV_VERSION);
    // The detection is stored and written at once.
    const SettingsStore disk = OnDisk();
    // The language is stored as its enum number, here 3 for de. The fallback of -1 is no language,
    // so a missing key can't pass for a detected one.
    EXPECT_EQ(disk.GetInt("Language", -1), 3);
    EXPECT_TRUE(disk.HasKey("NewVersion"));
    EXPECT_FALSE(disk.HasKey("MusicVolume")) << "the detection writes only the language and its mark";
}

TEST_F(ParametersStore, TheDeviceDecidesTheLanguageByThisTable) {
    struct Case {
        const char* device;
        Language language;
    };
    for (const Case& c :
         {Case{"fr_FR.UTF-8", Language::fr}, Case{"ru_RU", Language::ru}, Case{"de", Language::de},
          Case{"es_ES.UTF-8", Language::es}, Case{"pt_BR.UTF-8", Language::pt}, Case{"zh_CN.UTF-8", Language::en},
          Case{"ja_JP", Language::en}, Case{"C", Language::en}, Case{"en_GB.UTF-8", Language::en}}) {
        // Without this the language and mark stored by the previous case would still be there, and
        // Load would keep that language instead of asking the device.
        Store().DeleteAll();
        SetDeviceLanguage(c.device);
        Parameters parameters;
        parameters.Load();
        EXPECT_EQ(parameters.Language, c.language) << c.device;
        EXPECT_EQ(Store().GetInt("Language", -1), static_cast<int>(c.language)) << c.device;
    }
}

TEST_F(ParametersStore, AStoredLanguageIsKeptDetectedOrAppliedAndMarked) {
    struct Case {
        int stored; // -1: no key
        bool marked;
        Language loaded;
        int storedAfter;
    };
    SetDeviceLanguage("es_ES.UTF-8");
    // The mark decides how a stored number is read. With it, 1 stays English on this Spanish
    // device; without it, 1 gives way to detection and becomes 4 (es). An unmarked 3 is taken over
    // as it is. A 6 loads as English either way, but only the unmarked one is rewritten to 1. With
    // no key or a number out of range, the device decides whether or not the mark is there.
    const Case cases[] = {
        {2, true, Language::ru, 2},  {6, true, Language::en, 6},  // cn is not shipped: English
        {1, true, Language::en, 1},  {1, false, Language::es, 4}, // English without the mark: detected again
        {-1, true, Language::es, 4}, {-1, false, Language::es, 4},
        {3, false, Language::de, 3}, {6, false, Language::en, 1},  // from before the mark: applied
        {7, true, Language::es, 4},  {-5, false, Language::es, 4}, // out of range: detected
    };
    for (const Case& c : cases) {
        Store().DeleteAll();
        // The key is left out for -1, so that case tests absence and not a stored -1.
        if (c.stored != -1) Store().SetInt("Language", c.stored);
        if (c.marked) Store().SetString("NewVersion", "MP");
        Parameters parameters;
        // No case expects pt, so a Load that left this field alone would fail in each of them.
        parameters.Language = Language::pt; // what the settings asset held before the load
        parameters.Load();
        const std::string which = fmt::format("stored {} marked {}", c.stored, c.marked);
        EXPECT_EQ(parameters.Language, c.loaded) << which;
        EXPECT_EQ(Store().GetInt("Language", -1), c.storedAfter) << which;
        // The mark is there after each load, also where the case began without it, so the next
        // start takes the stored language as settled.
        EXPECT_TRUE(Store().HasKey("NewVersion")) << which;
    }
}

TEST_F(ParametersStore, SaveAndLoadRoundTripEveryStoredSetting) {
    Parameters saved;
    // Most of these values differ from what a first start gives, so a setting that was lost on the
    // way shows up as its start value.
    saved.Language = Language::ru;
    saved.MusicVolume = 0.25F;
    saved.SoundVolume = 0.0F;
    saved.MusicState = false;
    saved.SoundState = true;
    saved.SkipTravelAnimation = false;
    saved.IsFullScreen = false;
    saved.EasyGame = true;
    saved.CemeteryGates = true;
    saved.IsPlayingTutorial = false;
    saved.IndexQuality = 2;
    ASSERT_TRUE(saved.Save());
    EXPECT_FALSE(saved.isLeaderbaordable());

    // Reopens the store from the file, so the load below depends on what Save wrote to disk and
    // not on values still held in memory.
    SettingsStore::Open(settingsFile); // as the next start would
    Parameters loaded;
    loaded.Load();
    EXPECT_EQ(loaded.Language, Language::ru) << "a saved language counts as decided once the mark is there";
    // 0.25 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(loaded.MusicVolume, 0.25F);
    EXPECT_EQ(loaded.SoundVolume, 0.0F);
    EXPECT_FALSE(loaded.MusicState);
    EXPECT_TRUE(loaded.SoundState);
    EXPECT_FALSE(loaded.SkipTravelAnimation);
    EXPECT_FALSE(loaded.IsFullScreen);
    EXPECT_TRUE(loaded.EasyGame);
    EXPECT_TRUE(loaded.CemeteryGates);
    EXPECT_FALSE(loaded.IsPlayingTutorial);
    // Saved as 2 but back at 0, the value of a new object: the quality index doesn't outlast a
    // restart.
    EXPECT_EQ(loaded.IndexQuality, 0) << "not stored";
    const SettingsStore disk = OnDisk();
    // The keys are part of the file format and don't always match the field names: EasyGame is
    // kept under "EasyGameOpt" and CemeteryGates under "CemeteryOpt". The values saved above are
    // 0, 1 or 2, so -1 can only be the fallback.
    for (const char* key : {"Language", "MusicState", "SoundState", "SkipTravelAnimation", "IsFullScreen",
                            "EasyGameOpt", "CemeteryOpt", "IsPlayingTutorial"})
        EXPECT_NE(disk.GetInt(key, -1), -1) << key << " is stored as an integer";
}

TEST_F(ParametersStore, AbsentKeysKeepValuesVolumesAreClampedFlagsAreExactlyOne) {
    Store().SetInt("Language", 0);
    Store().SetString("NewVersion", "MP");
    // Volumes are limited to the range 0 to 1 on loading: 3.5 becomes 1 and -0.5 becomes 0.
    Store().SetFloat("MusicVolume", 3.5F);
    Store().SetFloat("SoundVolume", -0.5F);
    Store().SetInt("MusicState", 2);
    Store().SetInt("SoundState", 1);
    Parameters parameters;
    // A first start has this field true, so false after the load proves that the missing key left
    // it alone and no default was put in.
    parameters.IsFullScreen = false;        // absent key: kept
    parameters.SkipTravelAnimation = false; // absent key: kept
    parameters.EasyGame = true;             // read with a default: turned off
    parameters.Load();
    EXPECT_EQ(parameters.MusicVolume, 1.0F);
    EXPECT_EQ(parameters.SoundVolume, 0.0F);
    EXPECT_FALSE(parameters.MusicState) << "only 1 is true";
    EXPECT_TRUE(parameters.SoundState);
    EXPECT_FALSE(parameters.IsFullScreen);
    EXPECT_FALSE(parameters.SkipTravelAnimation);
    EXPECT_FALSE(parameters.EasyGame);
    EXPECT_TRUE(parameters.IsPlayingTutorial);
}

TEST_F(ParametersStore, ADamagedSettingsFileIsSetAsideAndTheStoreStartsAnew) {
    // The text stops inside a key, as after a write that was cut short. The stream is a temporary,
    // so it is closed and its bytes are on disk before the next statement reads the file.
    std::ofstream(settingsFile) << "{\"Language\": 2, \"Music";
    LogCapture log;
    EXPECT_EQ(OpenSettingsFile(settingsFile), FileState::Damaged);
    // The damaged bytes are kept under another name unchanged, so they can still be looked at or
    // rescued.
    EXPECT_EQ(ReadBytes(folder / "settings.json.damaged"), "{\"Language\": 2, \"Music");
    SetDeviceLanguage("fr_FR.UTF-8");
    Parameters parameters;
    parameters.Load();
    EXPECT_EQ(parameters.Language, Language::fr);
    EXPECT_TRUE(std::filesystem::exists(settingsFile)) << "the fresh store is written";
    std::ofstream(settingsFile) << "[1, 2]"; // JSON, but no settings
    EXPECT_EQ(OpenSettingsFile(settingsFile), FileState::Damaged);
    // The first name is taken by now, so the second damaged file gets a number and the earlier
    // copy isn't overwritten.
    EXPECT_EQ(ReadBytes(folder / "settings.json.1.damaged"), "[1, 2]");
}

TEST_F(ParametersStore, ASettingsFileThatCantBeOpenedIsNeverWrittenOver) {
    // The path has to be free first, since create_symlink fails if something is already there.
    std::filesystem::remove(settingsFile);
    std::filesystem::create_symlink("settings.json", settingsFile); // a loop: no open succeeds
    LogCapture log;
    EXPECT_EQ(OpenSettingsFile(settingsFile), FileState::Unopenable);
    Parameters parameters;
    parameters.Load();
    parameters.MusicVolume = 0.5F;
    // The result is ignored on purpose: this test is about what is left on disk after both ways of
    // saving.
    parameters.Save();
    SettingsStore::Current().Save();
    // is_symlink looks at the link itself and doesn't follow it. A save that replaced the path
    // would leave a regular file here.
    EXPECT_TRUE(std::filesystem::is_symlink(settingsFile));
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json.damaged"));
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json.tmp"));
}
