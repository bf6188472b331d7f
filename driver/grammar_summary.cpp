// The grammar-error summary that ends the analysis of every sentence.
#include "common/console.h"
#include "driver/complex_sentence.h"
#include "state/sentence_state.h"

namespace kesu {

void summariseGrammarErrors() {
  // The first sentence gets the two short closing lines; later sentences get longer ones plus a
  // reference-data header.
  if (g_run.firstSentence) {
    consoleWrite("----分句（2大类）结束-----");
    consoleWrite("-----end---复句语法搭配结束----end--");
  } else {
    consoleWrite("-----分句（2大类）结束----------");
    consoleWrite("-------end-------end------复句语法搭配结束-------end--------end--------");
    consoleWrite("---------------语法搭配有关参考数据---------open-------------");
  }
  SentenceAnalysis& s = g_sentence;
  // The total adds wdj, wjj0, both embedded-group totals and every entry of wfj. For example, 1 +
  // 0 + 0 + 2 plus wfj {1, 0} gives 4.
  int total = s.wdj + s.wjj0 + s.embeddedGroup1ErrorTotal + s.embeddedGroup2ErrorTotal;
  for (int clauseTotal : s.wfj) total += clauseTotal;
  // runVirtualDialogue reads this stored total to decide whether a virtual command is replayed.
  s.grammarErrorTotal = total;
  consoleWrite("   病句(plus)信息输出：-------病句plus：         ");
  consoleWrite("----------wyy：");
  consolePrintf("%d", s.grammarErrorTotal);
  if (s.grammarErrorTotal >= 1) consoleWrite("  有语法错误！  是否屏蔽语法错误？  NO！！！  ");
  consoleWrite("------病句plus信息结束。   ");
}

}  // namespace kesu
