// The English edition's words for the window's own texts - menus, settings, tooltips, the How
// to play page - under the Japanese text. They are not log lines: they wrap or have room.
#pragma once

#include "core/catalogue_entry.h"

namespace np {

// The How to play page, in HTML.
inline constexpr const char* kHowToPlay = R"(
<h2>遊び方</h2>
<p>スターダストは夜空を駆けて、星をのみこむ闇をめざす。ステージは全部で10。
クリックのかわりにキーでも遊べる（下の表）。</p>

<h3>物語と歩くこと</h3>
<p>「始めから」で新しいゲーム、「ロード」でセーブしたところから。
物語は「≫」で一行ずつ進み、「（とばす）」で飛ばせる。
「すすむ」で一歩ずつ進む。歩くと敵に出会うことがある。
「ひといき」でＨＰとＭＰが少し回復し、テンションが1下がる。</p>

<h3>ステージの時間とボス</h3>
<p>「残り○○ナノ秒」がステージの時間。歩いている間と戦闘中に1秒に1ずつ減り、物語の間は止まる。
残り10秒になると赤く点滅する。0になると、次の一歩でボスが現れる。
ボスを倒すとステージクリア。</p>

<h3>戦闘</h3>
<p>「戦う」で攻撃、「逃げる」で逃げ出す（ボスからは逃げられない）。
勝つと経験値と星屑（Ｐｓ．）が手に入り、経験値100ごとにレベルが上がる。
星の敵やボスを倒すと星をひとつ堕とせる。ＨＰが0になるとゲームオーバーで、タイトルに戻る。</p>

<h3>パネル</h3>
<p>下に並ぶ5枚のパネルは、クリックするとすぐ使える。歩いている時も戦闘中も使え、
戦闘中に使うと次は敵のターン。パネルにマウスを乗せると、何が起きるかと値段が出る。
使うたびに手札は配り直される。イベントの最中に選んだパネルは、イベントが終わってから使われる。
</p>
<ul>
<li>ひといき・逃げる・笑う・スカ：タダ。</li>
<li>宿屋：ＨＰとＭＰが全快（一泊 ステージ×100 Ｐｓ．）。</li>
<li>武器屋：次の武器に交換。技屋：今のテンションの技パネルを売る。魔法屋：天使(20)を売る。</li>
<li>天使(20)：ＭＰ20でＨＰが全快。</li>
<li>TgFg・StSw・MssL・NcPt・ThBt：戦闘でしか使えない技。使うとそのステージの間はなくなる。</li>
</ul>

<h3>テンションと自動</h3>
<p>「笑う」でテンションが上がり、「ひといき」で下がる（0～5、ステージの初めは0）。
テンションが1以上だと、スターダストが勝手に「すすむ」「戦う」「≫」を押して進む。高いほど速い。
テンション2からは「すすむ」、4からは「ひといき」のボタンが消え、パネルだけが頼り。
テンションが高いほど強い技パネルが手札に来る。</p>

<h3>セーブ</h3>
<p>ステージをクリアするたびに「セーブしますか？」と聞かれる。
セーブは一つだけで、次に遊ぶステージから再開できる（タイトルの「ロード」か、
メニューの「ロード」）。</p>

<h3>キー</h3>
<table cellspacing="0" cellpadding="2">
<tr><td>Enter・スペース</td><td>始めから／すすむ・戦う・≫</td></tr>
<tr><td>Z</td><td>すすむ・戦う・≫</td></tr>
<tr><td>X・BackSpace</td><td>ひといき・逃げる</td></tr>
<tr><td>1～5</td><td>パネル</td></tr>
<tr><td>S</td><td>（とばす）</td></tr>
<tr><td>L</td><td>タイトルでロード</td></tr>
<tr><td>P・Pause</td><td>タンマ</td></tr>
<tr><td>M</td><td>音楽を消す／戻す</td></tr>
<tr><td>F11</td><td>フルスクリーン</td></tr>
<tr><td>F1</td><td>遊び方</td></tr>
<tr><td>Ctrl+L</td><td>ログの履歴</td></tr>
<tr><td>Ctrl+O・Ctrl+R・Ctrl+Q</td><td>ロード・リセット・ゲームの終了</td></tr>
</table>
<p>隠れているボタンやパネルのキーは効かない。メッセージには Enter か Y で Yes、
Esc か N で No と答える。</p>
)";

// The English counterpart of kHowToPlay, kept section for section and row for row with it: the
// same seven headings, the same twelve key rows and the same HTML tags, so both pages lay out
// alike. Where the Japanese page names a button by its caption, this page uses the English
// edition's word for it: 始めから becomes New Game, ロード becomes Load and （とばす） becomes (skip). Like
// the Japanese page, the text begins with a newline, because the raw string starts right after its
// opening delimiter.
inline constexpr const char* kHowToPlayEnglish = R"(
<h2>How to play</h2>
<p>Stardust runs across the night sky toward the darkness that swallows the stars. There are
ten stages. Every button can be pressed with a key too (see the table below).</p>

<h3>The story and walking</h3>
<p>New Game starts a new game; Load resumes the game you saved.
The story goes on one line at each ≫; (skip) skips it.
Walk takes one step. A step may meet an enemy.
Rest brings back a little HP and MP and lowers the tension by one.</p>

<h3>The stage clock and the boss</h3>
<p>"ns left" is the stage's time. It counts down one a second while you walk and fight, and
stands still during the story. In its last 10 seconds it blinks red. Once it reaches 0, the
next step meets the boss. Beat the boss to clear the stage.</p>

<h3>Battles</h3>
<p>Fight attacks; Flee runs away (never from a boss).
A win pays experience and stardust (Ps.); every 100 experience is a level.
Beating a star enemy or a boss knocks a star out of the sky. At 0 HP the game is over and you
are back at the title.</p>

<h3>Panels</h3>
<p>The five panels along the bottom work as soon as you click them, while walking or in a
battle; in a battle, the enemy's turn comes next. Hover over a panel to see what it does and
what it costs. The hand is dealt again after each use. A panel chosen while an event runs is
used once the event is over.</p>
<ul>
<li>Rest, Flee, Laugh, Dud: free.</li>
<li>Inn: HP and MP fully restored (a night costs the stage number x 100 Ps.).</li>
<li>Weapons: trade up to the next weapon. Skills: sells the skill panel of your tension.
Magic: sells Angel(20).</li>
<li>Angel(20): 20 MP for full HP.</li>
<li>TgFg, StSw, MssL, NcPt, ThBt: battle skills; once used they are gone for the stage.</li>
</ul>

<h3>Tension and automatic play</h3>
<p>Laugh raises the tension and Rest lowers it (0 to 5; each stage starts at 0).
At tension 1 and up, Stardust presses Walk, Fight and ≫ by himself, faster the higher it is.
From tension 2 the Walk button is gone, from 4 the Rest button too: the panels are all you have.
The higher the tension, the stronger the skill panels in your hand.</p>

<h3>Saving</h3>
<p>After each cleared stage the game asks "Save the game?". There is one save; it resumes at
the stage you play next (Load on the title, or Load in the menu).</p>

<h3>Keys</h3>
<table cellspacing="0" cellpadding="2">
<tr><td>Enter, Space</td><td>New Game / Walk, Fight, ≫</td></tr>
<tr><td>Z</td><td>Walk, Fight, ≫</td></tr>
<tr><td>X, Backspace</td><td>Rest, Flee</td></tr>
<tr><td>1 to 5</td><td>the panels</td></tr>
<tr><td>S</td><td>(skip)</td></tr>
<tr><td>L</td><td>Load on the title</td></tr>
<tr><td>P, Pause</td><td>Pause</td></tr>
<tr><td>M</td><td>music off / on</td></tr>
<tr><td>F11</td><td>full screen</td></tr>
<tr><td>F1</td><td>How to play</td></tr>
<tr><td>Ctrl+L</td><td>the log's history</td></tr>
<tr><td>Ctrl+O, Ctrl+R, Ctrl+Q</td><td>Load, Reset, Quit</td></tr>
</table>
<p>A hidden or covered button or panel ignores its key. Boxes take Enter or Y for Yes,
Esc or N for No.</p>
)";

// Pairs each window text with its English words, grouped as menus, panel tooltips and message
// boxes. In every pair the {} placeholders appear in equal number and in the same order of
// meaning. For example, the weapon entry takes the name, the attack and the fee in both editions,
// so the same arguments can fill either one. The How to play entry pairs the two whole pages
// above. The unexpected-error box keeps its \r line break in both texts, so both editions split
// the message at the same point.
inline constexpr CatalogueEntry kWindowTexts[] = {
    // The menus.
    {"設定", "Settings"},
    {"ヘルプ", "Help"},
    {"遊び方", "How to play"},
    {"ログの履歴", "Log history"},
    {"音量", "Volume"},
    {"ミュート", "Mute"},
    {"画面の大きさ", "Window size"},
    {"画面に合わせる", "Fit the screen"},
    {"フルスクリーン", "Full screen"},
    {"キーのヒント", "Key hints"},
    {"言語", "Language"},
    {"音楽は鳴りません（{}）", "No music ({})"},
    {kHowToPlay, kHowToPlayEnglish},

    // What a panel does and what it costs.
    {"{} Ｐｓ．（手持ち {} Ｐｓ．）", "{} Ps. (you have {} Ps.)"},
    {"タダ", "free"},
    {"使うとすぐ買う。星屑が足りなければ何も買えない。",
     "Buys at once when used; with too little stardust, nothing is bought."},
    {"ＨＰとＭＰが最大値の1割ずつ回復し、テンションが1下がる。",
     "HP and MP come back by a tenth of their maximum; the tension goes down by one."},
    {"戦闘から必ず逃げ出す。ボスからは逃げられない。経験値も星屑も手に入らない。",
     "Always gets away from a battle, but never from a boss. No experience, no stardust."},
    {"ＨＰとＭＰが全快する。{}", "HP and MP fully restored. {}"},
    {"一泊 {}", "One night: {}"},
    {"売り物なし", "nothing for sale"},
    {"武器を次の『{}』（攻撃力{}）に交換する。{}", "Trades up to the {} (Attack {}). {}"},
    {"交換料金 {}", "Trade-in fee: {}"},
    {"テンションに合った技パネルを売る店。テンション0の今は閉まっている。",
     "Sells the skill panel of your tension; closed at tension 0, as now."},
    {"技パネル『{}』を売る店。", "Sells the skill panel {}."},
    {"技パネル『{}』を売る（テンション{}の品）。{}", "Sells the skill panel {} (tension {}). {}"},
    {"修得代 {}", "Lesson fee: {}"},
    {"魔法パネル『{}』を売る店。", "Sells the magic panel {}."},
    {"魔法パネル『{}』を売る。{}", "Sells the magic panel {}. {}"},
    {"習得代 {}", "Spell fee: {}"},
    {"テンションが1上がる。テンションが高いほど{}は勝手に進み、5（Stampede!）で暴走する。",
     "Raises the tension by one. The higher it is, the faster {} goes on by himself; at 5 "
     "(Stampede!) he runs wild."},
    {"何も起きない。", "Nothing happens."},
    {"天使を呼んで、ＨＰが全快する。", "Calls an angel: HP fully restored."},
    {"ＭＰ 20", "20 MP"},
    {"1回", "once"},
    {"1～5回", "1 to 5 times"},
    {"10回", "10 times"},
    {"堕とした星の数だけ", "once for every star dropped"},
    {"1000回", "1000 times"},
    {"技パネル。戦闘中だけ使え、敵の防御を無視して{}攻撃する。使うとこのステージの間はなくなる。",
     "A skill panel for battles only: strikes {}, whatever the enemy's defence. Once used, it "
     "is gone for the stage."},
    {"ＭＰ不要", "no MP"},

    // Boxes, which wrap.
    {"セーブデータ改ざんの痕跡を確認しました。ゲームを終了します。",
     "The save data has been tampered with. The game will end."},
    {"予想外のエラーです。『エラー{}番』\r作成者に連絡して下さい。",
     "An unexpected error occurred. (Error {})\rPlease contact the author."},
};

}  // namespace np
