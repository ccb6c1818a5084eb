{
  "cid": 12, "nm": "斯图亚特", "md": 3, "r": 2, "stairs": 1, "ft": 2, "cu": 1,
  "bh": 900, "uhr": 0.8, "bc": 170, "ucr": 0.12, "ct": 10, "ai": 1.2, "bac": 369,
  "sfn": "M5Stuart", "textureArray": ["M5Stuart"], "aw": 88, "ah": 76, "ay": 0.35, "sdn": "sfx_deployTank.m4a",
  "mp": {"sp": {"sfn": "M5StuartMove", "ar": 0.1}},
  "fp": {"sp": {"sfn": "M5StuartFire", "ar": 0.1}},
  "dp": {"sp": {"sfn": "M5StuartDie", "ar": 0.15}},
  "stateArray": {
    "mta": {"bs": 1.4, "rd": {"srd": {"br": 4}}},
    "as": {"rd": {"srd": {"br": 4}}, "bt": {"aba": {"bd": 110, "udr": 0.8, "at": 0.25, "sr": 0.5, "sf": "shell", "id": true, "er": 1, "py": 17, "zo": 9999998, "spbs": "boom", "sfxbs": "sfx_lightGun.mp3", "sfxid": 10, "sl": 0.8}}}
  }
}
