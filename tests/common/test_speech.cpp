// Speaking through the speech script: the script's bytes, its removal or keeping, and the text
// the speech engine receives out of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/gbk.h"
#include "common/settings.h"
#include "common/speech.h"
#include "speech_test_support.h"

namespace kesu {
namespace {

using speech_test::SpeechRecording;

struct SpeechCase {
  std::string text;    // GBK
  bool keep;
  std::string script;  // the kept script's bytes
  std::string spoken;  // GBK: what the engine receives
};

TEST(SpeechScript, WrittenRunAndRemovedUnlessKept) {
  const SpeechCase cases[] = {
      {"我吃苹果。", false, "", "我吃苹果。"},
      {"我吃苹果。", true, "CreateObject(\"SAPI.SpVoice\").Speak(\"我吃苹果。\")", "我吃苹果。"},
      // Every quote doubled, so the text stays one string and comes back whole.
      {"他说\"好\"", true, "CreateObject(\"SAPI.SpVoice\").Speak(\"他说\"\"好\"\"\")", "他说\"好\""},
      {"", true, "CreateObject(\"SAPI.SpVoice\").Speak(\"\")", ""},
      // The text ends at its first zero byte.
      {std::string("ab\0cd", 5), true, "CreateObject(\"SAPI.SpVoice\").Speak(\"ab\")", "ab"},
  };
  for (const SpeechCase& c : cases) {
    SCOPED_TRACE(gbkToUtf8(c.text));
    SpeechRecording speech;
    speakText(c.text, c.keep);
    EXPECT_EQ(speech.spoken(), std::vector<std::string>{gbkToUtf8(c.spoken)});
    ASSERT_EQ(speech.scriptExists(), c.keep);
    if (c.keep) {
      EXPECT_EQ(speech.script(), c.script);
    }
  }
}

TEST(SpeechScript, AKeptScriptIsTruncatedByTheNext) {
  SpeechRecording speech;
  speakText("一句很长很长的话", true);
  speakText("短", true);
  EXPECT_EQ(speech.script(), "CreateObject(\"SAPI.SpVoice\").Speak(\"短\")");
  speakText("再见", false);
  EXPECT_FALSE(speech.scriptExists());
  EXPECT_EQ(speech.spoken(), (std::vector<std::string>{gbkToUtf8("一句很长很长的话"), gbkToUtf8("短"), gbkToUtf8("再见")}));
}

TEST(SpeechScript, WithoutAScriptTheTextIsSpokenDirectly) {
  SpeechRecording speech;
  const std::string saved = g_settings.paths.speechScript;
  g_settings.paths.speechScript = "no-such-directory\\voice.vbs";
  speakText("我\"们\"", true);
  g_settings.paths.speechScript = saved;
  EXPECT_EQ(speech.spoken(), std::vector<std::string>{gbkToUtf8("我\"们\"")});
  EXPECT_FALSE(std::filesystem::exists(speech.dir() / "no-such-directory"));
  EXPECT_FALSE(speech.scriptExists());
}

// A link named like the script (to a user's file, or to itself) is not written through: the
// script is written as a file of its own and the user's file stays as it was.
TEST(SpeechScript, ALinkInItsPlaceIsNotWrittenThrough) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "removed");
    SpeechRecording speech;
    const std::filesystem::path user = speech.dir() / "letter.txt";
    std::ofstream(user, std::ios::binary) << "Dear Ruige,";
    std::filesystem::create_symlink(user, speech.dir() / "voice.vbs");
    speakText("我吃苹果。", keep);
    std::ifstream in(user, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "Dear Ruige,");
    EXPECT_EQ(speech.spoken(), std::vector<std::string>{gbkToUtf8("我吃苹果。")});
    EXPECT_EQ(std::filesystem::is_symlink(speech.dir() / "voice.vbs"), false);
    if (keep) {
      EXPECT_EQ(speech.script(), "CreateObject(\"SAPI.SpVoice\").Speak(\"我吃苹果。\")");
    }
  }
}

}  // namespace
}  // namespace kesu
