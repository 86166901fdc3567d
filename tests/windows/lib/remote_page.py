#!/usr/bin/env python3
"""The remote's page in headless Chromium on loopback, one step at a time as the shell test
that runs the program asks: each step waits for its file in WORK, does its part on the page and
writes its answer file. Every wait is bounded; a failed step writes "FAIL: ..." and ends."""
import json
import os
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

ADDRESS, WORK = sys.argv[1], sys.argv[2]


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--window-size=412,915",
                 "--user-data-dir=" + tempfile.mkdtemp(dir=WORK)):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def answer(name, text="ok"):
    with open(os.path.join(WORK, name + ".tmp"), "w") as f:
        f.write(text)
    os.rename(os.path.join(WORK, name + ".tmp"), os.path.join(WORK, name))


def fail(text):
    answer("failed", "FAIL: " + text)
    sys.exit(1)


def wait_until(what, condition, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            if condition():
                return
        except Exception:  # the page is being redrawn
            pass
        time.sleep(0.02)
    fail("timed out waiting for " + what)


def await_step(name):
    wait_until("the step " + name, lambda: os.path.exists(os.path.join(WORK, name)), 60)


def shown(page, element_id):
    return page.find_element(By.ID, element_id).is_displayed()


def move_buttons(page):
    return page.find_elements(By.CSS_SELECTOR, ".team[data-slot='0'] button.move")


# What a page without the host's allowance gets for a command: the program's verdict.
RAW_COMMAND = """
const done = arguments[arguments.length - 1];
const socket = new WebSocket("ws://" + location.host + "/ws");
const replies = [];
socket.onopen = () => {
  if (arguments[0]) socket.send(JSON.stringify({hello: arguments[0]}));
  socket.send(JSON.stringify({command: "move", slot: 0, steps: 1}));
};
socket.onmessage = (e) => { replies.push(e.data); if (replies.length === (arguments[0] ? 2 : 1)) done(replies); };
setTimeout(() => done(replies), 10000);
"""

phone = browser()
stranger = browser()
try:
    phone.set_script_timeout(15)
    stranger.set_script_timeout(15)
    phone.get(ADDRESS)
    wait_until("the pairing form", lambda: shown(phone, "pairing"))
    phone.find_element(By.ID, "pairName").send_keys("Телефон учителя")
    phone.find_element(By.ID, "pairButton").click()
    wait_until("the request to wait", lambda: "Ждём" in phone.find_element(By.ID, "pairStatus").text)
    answer("asked")

    await_step("allowed")
    wait_until("the game on the page", lambda: shown(phone, "game"))
    wait_until("the team's moves", lambda: len(move_buttons(phone)) == 5 and move_buttons(phone)[2].is_displayed())
    token = phone.execute_script("return localStorage.getItem('pelunda.remoteToken')")
    if not token or len(token) != 32:
        fail("the page kept no token")
    clock = phone.find_element(By.ID, "clock").text
    if ":" not in clock:
        fail("the page shows no clock: " + clock)
    move_buttons(phone)[2].click()  # "3"
    wait_until("the moves hidden while the team moves", lambda: not move_buttons(phone)[0].is_displayed(), 3)
    answer("moved")

    # The console moves the team: the page follows.
    await_step("console_rested")
    wait_until("the moves back", lambda: move_buttons(phone)[0].is_displayed(), 10)
    answer("ready")
    await_step("console_moved")
    wait_until("the console's move on the page", lambda: not move_buttons(phone)[0].is_displayed(), 3)

    # A second browser, never allowed: shown the pairing form, refused every command.
    stranger.get(ADDRESS)
    wait_until("the stranger's pairing form", lambda: shown(stranger, "pairing"))
    if shown(stranger, "game"):
        fail("a browser without the host's allowance sees the game controls")
    replies = stranger.execute_async_script(RAW_COMMAND, "")
    if [json.loads(r) for r in replies] != [{"verdict": "unpaired"}]:
        fail("a command without a token was answered " + repr(replies))
    replies = stranger.execute_async_script(RAW_COMMAND, "0123456789abcdef0123456789abcdef")
    if [json.loads(r) for r in replies] != [{"verdict": "unpaired"}] * 2:
        fail("a made-up token was answered " + repr(replies))
    answer("stranger_refused")

    # The remote turned off and on again: the token of before opens nothing.
    await_step("restarted")
    replies = stranger.execute_async_script(RAW_COMMAND, token)
    if [json.loads(r) for r in replies] != [{"verdict": "unpaired"}] * 2:
        fail("a token from before the restart was answered " + repr(replies))
    phone.refresh()
    wait_until("the phone asked to pair again", lambda: shown(phone, "pairing"))
    answer("old_token_refused")
finally:
    phone.quit()
    stranger.quit()
