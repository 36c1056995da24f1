#include "app/help_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/fonts.h"

namespace np {

namespace {

constexpr const char* kHowToPlay = R"(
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

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("遊び方"));
  auto* text = new QTextBrowser(this);
  // Japanese runs on without spaces: the source's line breaks are no part of the text.
  text->setHtml(QString::fromUtf8(kHowToPlay).remove(QChar(u'\n')));
  text->setFont(ReadingFont());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text);
  resize(560, 600);
}

}  // namespace np
