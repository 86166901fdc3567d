#!/usr/bin/env python3
"""The remote's page in headless Chromium at a phone's 390 x 844, reaching the program through a
relay of its own on loopback that can stop passing bytes while keeping both sockets (a phone
whose Wi-Fi died in its sleep). One step at a time as the shell test that runs the program asks:
each step waits for its file in WORK, does its part on the page and writes its answer file;
screenshots of each state go to WORK. Every wait is bounded; a failed step writes "FAIL: ..."
and ends.

    remote_page_states.py ADDRESS WORK"""
import os
import socket
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

ADDRESS, WORK = sys.argv[1], sys.argv[2]
PORT = int(ADDRESS.rstrip("/").rsplit(":", 1)[1])
OFFLINE = "Нет связи с компьютером. Подключаюсь снова…"


class Relay:
    """Passes bytes between the page and the program both ways, or, dropping, reads them and
    lets them go; closes one side when the other closes."""

    def __init__(self, target_port):
        self.dropping = False
        self.target = target_port
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(16)
        self.port = self.listener.getsockname()[1]
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            near, _ = self.listener.accept()
            far = socket.create_connection(("127.0.0.1", self.target))
            for a, b in ((near, far), (far, near)):
                threading.Thread(target=self.pump, args=(a, b), daemon=True).start()

    def pump(self, source, sink):
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                if not self.dropping:
                    sink.sendall(data)
        except OSError:
            pass
        for s in (source, sink):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--window-size=390,844",
                 "--user-data-dir=" + tempfile.mkdtemp(dir=WORK)):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    # A phone's viewport: 390 x 844 CSS pixels, touch, one device pixel to a CSS pixel.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": 390, "height": 844, "deviceScaleFactor": 1, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
    return driver


def answer(name, text="ok"):
    with open(os.path.join(WORK, name + ".tmp"), "w") as f:
        f.write(text)
    os.rename(os.path.join(WORK, name + ".tmp"), os.path.join(WORK, name))


def fail(text):
    answer("failed", "FAIL: " + text)
    sys.exit(1)


def wait_until(what, condition, seconds=10.0, seen=None):
    """Waits for `condition`; on failure says what `seen` shows then."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            if condition():
                return
        except Exception:  # the page is being redrawn
            pass
        time.sleep(0.05)
    shown = ""
    if seen:
        try:
            shown = ": " + repr(seen())
        except Exception as error:
            shown = ": " + str(error)
    fail("timed out waiting for " + what + shown)


def await_step(name):
    wait_until("the step " + name, lambda: os.path.exists(os.path.join(WORK, name)), 60)


def by_id(page, element_id):
    return page.find_element(By.ID, element_id)


def text_of(page, element_id):
    return page.execute_script("return document.getElementById(arguments[0]).textContent", element_id)


def tap(page, element_id, times=1):
    for _ in range(times):
        by_id(page, element_id).click()


def shot(page, name):
    page.save_screenshot(os.path.join(WORK, name + ".png"))


def game_buttons(page):
    """The buttons on show, each with its text or label."""
    return page.execute_script(
        "return [...document.querySelectorAll('#game button')].filter(b => b.offsetParent !== null"
        " && getComputedStyle(b).visibility === 'visible').map(b => [b.textContent, b.disabled]);")


def in_view(page, element_id):
    return page.execute_script(
        "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
        " return r.height > 0 && r.top >= 0 && r.bottom <= window.innerHeight;", element_id)


relay = Relay(PORT)
phone = browser()
local = None
try:
    phone.get("http://127.0.0.1:%d/" % relay.port)
    if phone.execute_script("return window.innerWidth") != 390:
        fail("the viewport is not the phone's 390 pixels")
    wait_until("the pairing form", lambda: by_id(phone, "pairing").is_displayed())
    shot(phone, "page-pairing")
    by_id(phone, "pairName").send_keys("Телефон учителя")
    tap(phone, "pairButton")
    wait_until("the request to wait", lambda: "Ждём" in text_of(phone, "pairStatus"))
    answer("asked")

    # Before the start: the clock's place says so, in a modest size; the start is offered.
    await_step("allowed")
    wait_until("the game on the page", lambda: by_id(phone, "game").is_displayed())
    wait_until("the set-up", lambda: text_of(phone, "clock") == "Игра ещё не началась",
               seen=lambda: text_of(phone, "clock"))
    size = phone.execute_script("return parseFloat(getComputedStyle(document.getElementById('clock')).fontSize)")
    if size > 30:
        fail("before the start the clock's place is %s px high" % size)
    wait_until("the start offered", lambda: by_id(phone, "start").is_enabled())
    shot(phone, "page-setup")
    tap(phone, "start")
    wait_until("the clock", lambda: ":" in text_of(phone, "clock"))
    wait_until("the start's verdict", lambda: text_of(phone, "verdict") == "Игра началась.",
               seen=lambda: text_of(phone, "verdict"))

    # The verdict of a refused change: 10 minutes off a 5-minute clock.
    tap(phone, "minutesUp", 9)
    wait_until("10 minutes on the stepper", lambda: text_of(phone, "minutes") == "10",
               seen=lambda: text_of(phone, "minutes"))
    tap(phone, "takeAwayTime")
    # The game's five minutes, or four and some seconds once the clock has gone on.
    wait_until("the refusal's line",
               lambda: text_of(phone, "verdict") in (
                   "Нельзя отнять столько времени: осталось 5 минут",
                   "Нельзя отнять столько времени: осталось 4 минуты"),
               seen=lambda: text_of(phone, "verdict"))
    if "refused" not in by_id(phone, "verdict").get_attribute("class"):
        fail("the refusal's line does not look like one")
    if not in_view(phone, "verdict"):
        fail("the verdict's line is out of sight")
    # Buttons on one line each, the message box's hint whole.
    wrapped = phone.execute_script(
        "return [...document.querySelectorAll('#controls .pair > button')].filter(b =>"
        " b.offsetParent !== null && (b.scrollWidth > b.clientWidth || b.getClientRects().length !== 1 ||"
        " parseFloat(getComputedStyle(b).height) > 70)).map(b => b.textContent);")
    if wrapped:
        fail("buttons cut or wrapped: %r" % wrapped)
    box = phone.execute_script(
        "const e = document.getElementById('message'); const c = document.createElement('canvas')"
        ".getContext('2d'); c.font = getComputedStyle(e).font;"
        " return [c.measureText(e.placeholder).width, e.clientWidth];")
    if box[0] > box[1] - 16:
        fail("the message box's hint is cut: %r" % box)
    shot(phone, "page-verdict")
    tap(phone, "minutesDown", 9)
    tap(phone, "addTime")
    wait_until("the done line", lambda: text_of(phone, "verdict") == "Добавлено: 1 минута.",
               seen=lambda: text_of(phone, "verdict"))

    # The end's confirmation, from the foot of the page, comes into sight.
    phone.execute_script("window.scrollTo(0, document.body.scrollHeight)")
    tap(phone, "end")
    wait_until("the confirmation", lambda: by_id(phone, "endConfirm").is_displayed())
    wait_until("the confirmation in sight", lambda: in_view(phone, "endYes") and in_view(phone, "endNo"))
    shot(phone, "page-confirm")
    tap(phone, "endNo")

    # Paused, each team's card says why it has no moves.
    phone.execute_script("window.scrollTo(0, 0)")
    tap(phone, "pause")
    wait_until("the paused cards",
               lambda: "Пауза" in phone.find_element(By.CSS_SELECTOR, ".team .note").text)
    shot(phone, "page-paused")
    tap(phone, "pause")
    wait_until("the moves back", lambda: len(phone.find_elements(By.CSS_SELECTOR, ".team button.move")) == 5)

    # The link goes silent: within ten seconds the page says so and offers nothing.
    relay.dropping = True
    went = time.monotonic()
    wait_until("the page to notice the silent link", lambda: text_of(phone, "status") == OFFLINE, 12)
    noticed = time.monotonic() - went
    if noticed > 10.5:
        fail("the silent link was noticed after %.1f s" % noticed)
    enabled = [text for text, disabled in game_buttons(phone) if not disabled]
    if enabled:
        fail("offline, buttons still enabled: %r" % enabled)
    shot(phone, "page-offline")
    relay.dropping = False
    wait_until("the page to reconnect", lambda: text_of(phone, "status") == "" and by_id(phone, "pause").is_enabled(), 15)
    with open(os.path.join(WORK, "noticed"), "w") as f:
        f.write("%.1f" % noticed)

    # The page under "localhost" works as under the address: its request reaches the host.
    local = browser()
    local.get("http://localhost:%d/" % PORT)
    wait_until("the pairing form under localhost", lambda: by_id(local, "pairing").is_displayed())
    by_id(local, "pairName").send_keys("Второй")
    tap(local, "pairButton")
    wait_until("the request under localhost to wait", lambda: "Ждём" in text_of(local, "pairStatus"))
    answer("reconnected")

    # The remote turned off at the console: the page says so at once, its buttons disabled.
    await_step("off")
    wait_until("the page to see the remote off", lambda: text_of(phone, "status") == OFFLINE, 5)
    enabled = [text for text, disabled in game_buttons(phone) if not disabled]
    if enabled:
        fail("with the remote off, buttons still enabled: %r" % enabled)
    shot(phone, "page-remote-off")
    answer("seen_off")
finally:
    phone.quit()
    if local:
        local.quit()
