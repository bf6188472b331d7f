#include "driver/passage_preparation.h"

#include <algorithm>

#include "common/console.h"
#include "common/gbk.h"
#include "common/shared_objects.h"
#include "common/text_utils.h"
#include "driver/hand_over.h"
#include "state/sentence_state.h"

namespace kesu {

namespace {

// The shortest annotation: "_ss", eight code digits and a one-byte tag.
constexpr int kShortestAnnotation = 12;

bool isGbkTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// Length of the character at `i`: 2 for a GBK lead byte followed by a trail byte, else 1.
std::size_t charLength(std::string_view text, std::size_t i) {
  if (isGbkLead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() &&
      isGbkTrail(static_cast<unsigned char>(text[i + 1])))
    return 2;
  return 1;
}

// A token as a refusal message quotes it: whole GBK characters and single bytes below 0x80
// as they stand, every other byte (a lead byte without its trail byte, 0x80, 0xFF) as "\x"
// and two hex digits, so that an incomplete character cannot swallow the closing quote.
std::string quotedToken(std::string_view token) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < token.size();) {
    const std::size_t n = charLength(token, i);
    const auto c = static_cast<unsigned char>(token[i]);
    if (n == 1 && c >= 0x80) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out.append(token.substr(i, n));
    }
    i += n;
  }
  return out;
}

// "标注文本第N个词“token”" followed by what is wrong with it.
std::string tokenFault(std::size_t index, std::string_view token, const char* what) {
  return "标注文本第" + std::to_string(index + 1) + "个词“" + quotedToken(token) + "”" + what;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// What is wrong with the annotation of a token (from its '_' up to its '$'), or nullptr.
const char* annotationFault(std::string_view annotation) {
  if (annotation.size() < static_cast<std::size_t>(kShortestAnnotation)) return "的标注短于代码和词性";
  if (annotation.substr(0, 3) != "_ss") return "的标注不以“_ss”开头";
  if (!std::all_of(annotation.begin() + 3, annotation.begin() + 11, isDigit)) return "的代码不是八位数字";
  if (!std::all_of(annotation.begin() + 11, annotation.end(), isLetter)) return "的词性不是字母";
  return nullptr;
}

}  // namespace

std::vector<int> gbkBytePositions(std::string_view text, char c) {
  std::vector<int> positions;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = charLength(text, i);
    if (n == 1 && text[i] == c) positions.push_back(static_cast<int>(i));
    i += n;
  }
  return positions;
}

void parseSentenceCounts() {
  RunState& run = g_run;
  const std::string& chars = run.parameterChars;
  std::vector<std::size_t> commas;
  for (std::size_t i = 0; i < chars.size(); ++i)
    if (chars[i] == ',') commas.push_back(i);
  run.n036 = static_cast<int>(commas.size());
  if (commas.size() <= 1) run.n036 = 1;
  run.p001.assign(static_cast<std::size_t>(run.n036), 0);
  for (int i = 0; i < run.n036; ++i) {
    std::size_t from = i == 0 ? 0 : commas[static_cast<std::size_t>(i) - 1] + 1;
    // Without any comma the whole text is the one count.
    std::size_t to = commas.empty() ? chars.size() : commas[static_cast<std::size_t>(i)];
    run.p001[static_cast<std::size_t>(i)] = parseLeadingInt(std::string_view(chars).substr(from, to - from));
  }
  consoleWrite("----------p001-----------");
  for (int count : run.p001) consolePrintf("%d---", count);
  consolePrintf("----n036------%d", run.n036);
  consoleWrite("-----------str000-----------------");
  consoleWrite(run.str000);
}

void indexTokens() {
  RunState& run = g_run;
  std::string& text = run.str000;
  for (int at : gbkBytePositions(text, '@')) text[static_cast<std::size_t>(at)] = '0';
  run.dollarPositions = gbkBytePositions(text, '$');
  run.p0f0 = gbkBytePositions(text, '_');
  consoleWrite("----str000中分格符数组p0f0[]----");
  for (int at : run.p0f0) consolePrintf(" %d, ", at);
  run.dollarPositionsCopy = run.dollarPositions;
  std::size_t n = std::min(run.dollarPositions.size(), run.p0f0.size());
  run.annotationLengths.assign(n, 0);
  for (std::size_t t = 0; t < n; ++t) run.annotationLengths[t] = run.dollarPositions[t] - run.p0f0[t];
}

std::string findPassageFault() {
  const RunState& run = g_run;
  std::string_view text = run.str000;
  const std::string tail = "，本段不作分析。";
  if (run.dollarPositions.empty()) {
    if (run.p0f0.empty()) return "标注文本中没有任何词" + tail;
    return "标注文本中的词都缺少结尾的'$'" + tail;
  }
  std::size_t nextUnderscore = 0;
  int start = 0;
  for (std::size_t t = 0; t < run.dollarPositions.size(); ++t) {
    int end = run.dollarPositions[t];
    std::string_view token = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    std::vector<int> inside;
    while (nextUnderscore < run.p0f0.size() && run.p0f0[nextUnderscore] < end)
      inside.push_back(run.p0f0[nextUnderscore++]);
    if (inside.empty()) return tokenFault(t, token, "缺少'_'") + tail;
    if (inside.size() > 1) return tokenFault(t, token, "含有多余的'_'") + tail;
    if (inside[0] == start) return tokenFault(t, token, "没有词文") + tail;
    const std::string_view annotation =
        text.substr(static_cast<std::size_t>(inside[0]), static_cast<std::size_t>(end - inside[0]));
    if (const char* fault = annotationFault(annotation)) return tokenFault(t, token, fault) + tail;
    start = end + 1;
  }
  // Bytes after the last '$' (a line end, or a token cut off by the 1000-byte limit) belong
  // to no token and are never analysed.

  // A counts file that is missing or holds nothing leaves no count at all; say so rather than
  // call its one count of 0 not positive.
  if (run.parameterChars.empty()) return "标注参数文件缺失或为空" + tail;
  long long sum = 0;
  for (std::size_t i = 0; i < run.p001.size(); ++i) {
    if (run.p001[i] < 1)
      return "标注参数第" + std::to_string(i + 1) + "句的词数" + std::to_string(run.p001[i]) + "不是正数" + tail;
    sum += run.p001[i];
  }
  if (run.p001.empty()) return "标注参数中没有句子的词数" + tail;
  if (sum > run.tokenCount())
    return "标注参数各句词数之和" + std::to_string(sum) + "超过标注文本的" + std::to_string(run.tokenCount()) + "个词" +
           tail;
  return {};
}

bool preparePassage() {
  RunState& run = g_run;
  run.str000 = g_shared.annotatedText;
  run.parameterChars = g_shared.parameterText;
  parseSentenceCounts();
  indexTokens();
  run.maskedText = maskAnnotations(run.str000, g_maskFill, run.p0f0, run.dollarPositions, run.annotationLengths,
                                   run.tokenCount());
  g_sentence.reset();
  run.textPos = 0;
  std::string fault = findPassageFault();
  run.passageRefused = !fault.empty();
  if (run.passageRefused) {
    consoleWrite("\n");
    consoleWriteLine(fault);
  }
  return !run.passageRefused;
}

}  // namespace kesu
