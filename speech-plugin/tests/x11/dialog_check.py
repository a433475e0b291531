# SPDX-License-Identifier: GPL-3.0-or-later
"""voxlet's dialog as a person and a screen reader use it, in vocabox-host on
a real X display: every control found on the accessibility bus by its
label's name and label relation, reached by its access key; Enter in the
test text speaks it and Escape stops the speech at once; on a fresh account
the volume moved and OK pressed leave a settings file behind. Then the same
dialog in Chinese with its hint of the voices that read Chinese headwords."""
import os
import shutil
import subprocess
import tempfile

import pyatspi

import desktop
from desktop import expect, expect_soon, expect_steady, finish, keys, wait_for

HOST = os.environ['MATHLOOM']  # scripts/x11-check hands the program over by that name
TITLES = {'en': 'SAPI TTS configuration', 'zh_CN': 'SAPI 语音合成设置'}
NAMES = {
    'en': [('combo box', 'Voice', 'Voice :'), ('slider', 'Volume', 'Volume :'),
           ('slider', 'Rate', 'Rate :'), ('text', 'Input the test text', 'Input the test text:')],
    'zh_CN': [('combo box', '语音', '语音(V)：'), ('slider', '音量', '音量(L)：'),
              ('slider', '语速', '语速(R)：'), ('text', '输入测试文本', '输入测试文本(I)：')],
}
LONG_TEXT = 'This sentence goes on for several seconds when nobody stops it at all.'


def fresh_account():
    """A configuration folder without Vocabox in it, removed at the end."""
    config = tempfile.mkdtemp(prefix='voxlet-check-')
    desktop.atexit.register(shutil.rmtree, config, True)
    return config


def start(language, config):
    env = dict(os.environ, GTK_MODULES='gail:atk-bridge', LANGUAGE=language, LC_ALL='C.UTF-8',
               XDG_CONFIG_HOME=config, SAPI_WAV_DIR=os.path.join(config, 'wav'))
    process = subprocess.Popen([HOST, 'configure'], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    desktop.atexit.register(desktop._stop, process)

    def on_bus():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == process.pid:
                return app
    app = wait_for('vocabox-host on the accessibility bus', on_bus)
    dialog = wait_for('the dialog', lambda: next(
        (w for w in app if w is not None and w.getRoleName() == 'dialog' and desktop.showing(w)
         and w.name == TITLES[language]), None))
    window = wait_for('the dialog on screen', lambda: desktop.window_ids('^' + TITLES[language] + '$'))[0]
    wait_for('the dialog to be active', lambda: subprocess.run(
        ['xdotool', 'getactivewindow'], capture_output=True, text=True).stdout.strip() == window)
    return process, dialog


def controls_by_label(dialog, language):
    """Each control by its role and name, checked against its label."""
    found = []
    labels = desktop.shown_controls(dialog, 'label')
    for role, name, caption in NAMES[language]:
        control = desktop.named(dialog, role, name)
        label = next((l for l in labels if l.name == caption), None)
        if label is None:
            desktop.fail('no label %r on show' % caption)
            continue
        expect('what the label %r is for' % caption, [control], desktop.labelled_by(label))
        found.append(control)
    return found


def wav_bytes(config):
    folder = os.path.join(config, 'wav')
    files = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    return sum(os.path.getsize(os.path.join(folder, f)) for f in files), len(files)


def english():
    config = fresh_account()
    process, dialog = start('en', config)
    voice, volume, rate, entry = controls_by_label(dialog, 'en')

    # Alt+I takes the keyboard to the test text; Enter speaks it.
    keys('alt+i')
    wait_for('the keyboard in the test text', lambda: desktop.focused(entry))
    keys('ctrl+a')
    desktop.type_text(LONG_TEXT)
    expect_soon('the test text', LONG_TEXT, lambda: desktop.text_of(entry))
    keys('Return')
    wait_for('half a second of speech', lambda: wav_bytes(config)[0] > 44 + 22050)
    # Escape stops the speech at once and leaves the dialog open.
    at_escape = wav_bytes(config)[0]
    keys('Escape')
    expect_steady('the speech, stopped', wav_bytes(config), lambda: wav_bytes(config))
    expect('less than a quarter second after Escape', True,
           wav_bytes(config)[0] - at_escape < 22050 // 2)
    expect('the dialog, still open', True, desktop.showing(dialog))

    # Alt+L and Left take the volume to 99; Alt+O is OK.
    keys('alt+l')
    wait_for('the keyboard in the volume', lambda: desktop.focused(volume))
    keys('Left')
    expect_soon('the volume', 99.0, lambda: volume.queryValue().currentValue)
    keys('alt+o')
    wait_for('the host to end', lambda: process.poll() is not None)
    expect('the host status', 0, process.returncode)
    with open(os.path.join(config, 'Vocabox', 'voxlet.cfg'), encoding='utf-8') as settings:
        expect('the settings file',
               '[voxlet]\nvoice=HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Microsoft\\\\Speech\\\\Voices'
               '\\\\Tokens\\\\eSpeak-NG-en-US\nvolume=99\nrate=0\n', settings.read())
    expect('the folder mode', 0o700, os.stat(os.path.join(config, 'Vocabox')).st_mode & 0o777)


def chinese():
    config = fresh_account()
    process, dialog = start('zh_CN', config)
    controls_by_label(dialog, 'zh_CN')
    hints = [l.name for l in desktop.shown_controls(dialog, 'label') if '朗读汉字词条的语音' in l.name]
    expect('the hint of the voices that read Chinese headwords',
           ['此语音不朗读汉字词条。朗读汉字词条的语音：eSpeak NG 汉语普通话（拉丁字母读作拼音）、'
            'eSpeak NG 粤语、eSpeak NG 粤语（拉丁字母读作粤拼）。'], hints)
    # Nothing is being spoken: Escape closes the dialog, as in any dialog.
    keys('Escape')
    wait_for('the host to end', lambda: process.poll() is not None)
    expect('the host status', 0, process.returncode)


desktop.part('English', english)
desktop.part('Chinese', chinese)
finish()
