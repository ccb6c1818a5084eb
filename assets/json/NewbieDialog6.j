{
  "nextNodeSfx": "sfx_click.mp3",
  "initSprites": [
    {"frameName": "storyBox.png", "x": 0, "y": 8, "anchorY": 0, "relativeType": 1},
    {"frameName": "girl.png", "x": -350, "y": 0, "anchorY": 0, "relativeType": 1}
  ],
  "talkNodes": [
    {"content": {"content": "指挥官……您可算回来了。\n德军趁我们出击，空袭了基地。",
                 "x": -220, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -220, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "大家都及时躲进了防空洞，一个也没少。\n只是那些厂房和炮台……全都没了。",
                 "x": -220, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -220, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "不过，只要您还在，桥头堡就还在。\n工兵已经在抢修主基地了。",
                 "x": -220, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -220, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "我们从头再来，建一座谁也炸不垮的要塞！\n指挥官，我在基地等您。",
                 "x": -220, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -220, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}}
  ]
}
